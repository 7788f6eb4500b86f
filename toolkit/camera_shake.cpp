/*
 * Offsets the transform from a stored rest position, not from the last jittered one, so the shake
 * cannot drift. The local position is written every frame, shaking or not, which overwrites moves
 * made elsewhere.
 */
#include "toolkit/camera_shake.h"

#include "engine/core/runtime.h"

void CameraShake::Awake() {
  if (!camTransform) camTransform = &transform;
}

void CameraShake::OnEnable() {
  if (engine::Transform* t = camTransform.Get()) originalPos = t->LocalPosition();
}

void CameraShake::Update() {
  engine::Transform* t = camTransform.Get();
  if (!t) return;
  auto& rt = engine::Rt();
  if (shakeDuration > 0) {
    t->SetLocalPosition(originalPos + rt.cosmeticRandom.InsideUnitSphere() * shakeAmount);
    // With a decreaseFactor of 2, a shakeDuration of 1 lasts half a second.
    shakeDuration -= rt.time.DeltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0;
    t->SetLocalPosition(originalPos);
  }
}
