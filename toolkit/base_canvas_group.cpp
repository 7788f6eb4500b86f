/*
 * Moves the group's alpha between 0 and 1, by tween or at once. Each path first kills the tweens
 * on the group, so a fade still running cannot overwrite the newer request. Without a group the
 * show and hide calls do nothing.
 */
#include "toolkit/base_canvas_group.h"

#include "toolkit/canvas_group_fade.h"
#include "engine/core/game_object.h"

void BaseCanvasGroup::FadeTo(float alpha) {
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  engine::Tweens::Kill(*group);
  FadeCanvasGroup(*group, alpha, fadeTime).SetEase(fadeEase);
}

void BaseCanvasGroup::Show() { FadeTo(1); }
void BaseCanvasGroup::Hide() { FadeTo(0); }

void BaseCanvasGroup::ShowInstant() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    engine::Tweens::Kill(*group);
    group->alpha = 1;
  }
}

void BaseCanvasGroup::HideInstant() {
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    engine::Tweens::Kill(*group);
    group->alpha = 0;
  }
}

void BaseCanvasGroup::Validate() { canvasGroup = GetComponentInChildren<engine::CanvasGroup>(true); }
