/*
 * Shake stores a preset and its duration, and LateUpdate counts that time down while it applies
 * noise to the camera. lastPos and lastFoV hold what the previous frame applied, so the next frame
 * can add just the difference. When the time runs out, ResetCamera uses the same two values to
 * undo the shake.
 */
#include "toolkit/camera_shaker.h"

#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

void CameraShaker::Start() { cam = GetComponent<engine::Camera>(); }

void CameraShaker::Shake(const CameraShakePresetPtr& shakePreset) {
  if (!shakePreset) {
    engine::Debug::LogError("CameraShaker.Shake: no preset");
    return;
  }
  // Must come before the preset is replaced: ResetCamera reads deltaMovement of the shake that is
  // ending.
  if (time > 0) ResetCamera();
  currentShakePreset = shakePreset;
  time = shakePreset->duration;
}

void CameraShaker::ResetCamera() {
  if (engine::Camera* c = cam.Get()) {
    if (currentShakePreset && currentShakePreset->deltaMovement) transform.Translate(-lastPos);
    c->fieldOfView -= lastFoV;
  }
  lastFoV = nextFoV = 0;
  lastPos = nextPos = engine::Vector3::zero();
}

void CameraShaker::LateUpdate() {
  engine::Camera* c = cam.Get();
  if (!c || time <= 0 || !currentShakePreset) return;
  time -= engine::Rt().time.DeltaTime();
  if (time <= 0) {
    ResetCamera();
    return;
  }
  const CameraShakePreset& p = *currentShakePreset;
  const float t = time, s = p.speed;
  // The curve is read by progress from 0 to 1: a duration of 2 with 0.5 left gives 1 - 0.25 =
  // 0.75.
  const float k = p.curve.Evaluate(p.duration > 0 ? 1 - t / p.duration : 1);
  // Each channel follows its own line through the noise, so the axes do not move in step.
  // Subtracting 0.5 later centres the noise around zero.
  const float alpha = engine::Mathf::PerlinNoise(t * s, 2 * t * s);
  const float beta = engine::Mathf::PerlinNoise(2 * s * t, s * t);
  const float gamma = engine::Mathf::PerlinNoise(2 * s * t, 2 * s * t);
  nextPos = transform.Right() * (p.amount.x * (alpha - 0.5f) * k) + transform.Up() * (p.amount.y * (beta - 0.5f) * k);
  nextFoV = p.amount.z * (gamma - 0.5f) * k;
  c->fieldOfView += nextFoV - lastFoV;
  transform.Translate(p.deltaMovement ? nextPos - lastPos : nextPos);
  lastPos = nextPos;
  lastFoV = nextFoV;
}

namespace CS {
void Shake(const CameraShakePresetPtr& preset) {
  if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(preset);
}
}  // namespace CS
