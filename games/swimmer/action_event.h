#pragma once
#include "engine/anim/animation_event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

// The intro animation's end: the swimmer leaves the animation and waits at its start position.
class ActionEvent : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
 public:
  // Where the swimmer waits for the first tap.
  static constexpr float kStartX = -2.5f;

  void OnAnimationEvent(const engine::AnimationEvent& e) override;
  void setPositionStartGame();

 private:
  engine::Routine PlaceNextFrame();
};
