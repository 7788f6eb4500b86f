/*
 * Passes a preset on to the shaker, but only while the application plays and a shaker exists.
 */
#include "toolkit/camera_shake_tester.h"

#include "toolkit/camera_shaker.h"

void CameraShakeTester::Play(const CameraShakePresetPtr& cameraShakePreset) {
  if (!engine::Rt().application.isPlaying) return;
  if (CameraShaker* shaker = CameraShaker::Instance()) shaker->Shake(cameraShakePreset);
}
