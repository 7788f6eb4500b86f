/*
 * Ends the intro when the animation fires its named event: the animator is destroyed, and a frame
 * later the swimmer is placed and the press-to-play screen is shown.
 */
#include "games/swimmer/action_event.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "games/swimmer/ui_controller.h"

void ActionEvent::OnAnimationEvent(const engine::AnimationEvent& e) {
  if (e.functionName == "setPositionStartGame") setPositionStartGame();
}

void ActionEvent::setPositionStartGame() {
  if (auto* animator = GetComponent<engine::Animator>()) engine::Destroy(animator);
  StartCoroutine(PlaceNextFrame());
}

engine::Routine ActionEvent::PlaceNextFrame() {
  // Waiting a frame puts the placement after the animator's removal, so the animation cannot
  // overwrite it.
  co_await engine::NextFrame();
  transform.SetPosition({kStartX, 0, 0});
  UIController::Instance()->SetPressToPlay();
}
