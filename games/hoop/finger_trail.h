/*
 * Switches a throw's trail on and off through its emitting flag; with no trail set, both calls do
 * nothing.
 */
#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"

// The short trail of a throw.
class FingerTrail : public MonoSingleton<FingerTrail> {
 public:
  engine::Prefab TrailPrefab;
  engine::Ref<engine::TrailRenderer> trail;

  void StartEmit() {
    if (trail) trail->emitting = true;
  }
  void StopEmit() {
    if (trail) trail->emitting = false;
  }
};
