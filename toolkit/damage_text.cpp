/*
 * ShowText starts the shake, fade, move and shrink as tweens that run side by side. The end of the
 * fade destroys the object, or a timed destroy does so if there is no group. OnDestroy kills the
 * tweens on the transform and the group, which covers an object destroyed early.
 */
#include "toolkit/damage_text.h"

#include <algorithm>

#include "toolkit/canvas_group_fade.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

// With the default values this is max(0.25, 0.5, 0.5 + 0.5) = 1 second.
float DamageText::Duration() const { return std::max({shakeDuration, moveTime, fadeDelay + fadeTime}); }

void DamageText::ShowText(std::string_view text) {
  using engine::Tweens::Move;
  engine::Tweens::ShakeScale(transform, shakeDuration, shakeStrength, 10, 90, true);
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    // The callback keeps a raw pointer, so the fade must not outlive the object; OnDestroy kills
    // the group's tweens for that.
    engine::GameObject* self = &gameObject;
    FadeCanvasGroup(*group, 0, fadeTime).SetEase(fadeEase).SetDelay(fadeDelay).OnComplete([self] {
      engine::Destroy(self);
    });
  } else {
    // Without a group nothing fades, but the text still goes when the fade would have ended.
    engine::Debug::LogError("DamageText.ShowText: '" + gameObject.name + "' has no canvas group");
    engine::Destroy(gameObject, fadeDelay + fadeTime);
  }
  Move(transform, transform.Position() + moveOffset, moveTime).SetEase(moveEase);
  // Waits out the shake, so that two tweens do not drive the scale at once. By default it ends at
  // 0.25 + 0.5 = 0.75 seconds, before the fade does.
  engine::Tweens::Scale(transform, transform.LocalScale() * 0.9f, fadeTime).SetDelay(shakeDuration);
  if (engine::Text* label = popUpText.Get()) label->SetText(text);
}

void DamageText::Validate() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  popUpText = GetComponentInChildren<engine::Text>(true);
}

void DamageText::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!popUpText) popUpText = GetComponentInChildren<engine::Text>(true);
}

void DamageText::OnDestroy() {
  engine::Tweens::Kill(transform);
  if (engine::CanvasGroup* group = canvasGroup.Get()) engine::Tweens::Kill(*group);
}
