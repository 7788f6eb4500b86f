/*
 * Switches the emission and not the renderer itself, so a trail already drawn fades out instead of
 * vanishing.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/trail_renderer.h"

// The swipe trail's emit switch.
class NinjaRefTrails : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::TrailRenderer> mainTrail;

  void StartEmit() {
    if (mainTrail) mainTrail->emitting = true;
  }
  void StopEmit() {
    if (mainTrail) mainTrail->emitting = false;
  }
};
