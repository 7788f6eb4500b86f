/*
 * Plays one showing of a floating text. ShowText sets the words and starts the fade and the move
 * side by side; the end of the fade returns the copy to its pool. OnObjectReuse restores the alpha
 * that the last fade took to 0.
 */
#include "toolkit/pop_up_text_ui.h"

#include "toolkit/canvas_group_fade.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"

void PopUpTextUI::Awake() {
  if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!popUpText) popUpText = GetComponentInChildren<engine::Text>(true);
}

void PopUpTextUI::OnObjectReuse() {
  destroyActivated = false;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 1;
}

void PopUpTextUI::ShowText(std::string_view text) {
  if (engine::Text* label = popUpText.Get()) label->SetText(text);
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    FadeCanvasGroup(*group, 0, fadeTime).SetEase(fadeEase).SetDelay(fadeDelay).OnComplete([this] { Destroy(); });
  } else {
    engine::Debug::LogError("PopUpTextUI.ShowText: '" + gameObject.name + "' has no canvas group");
    // With no fade to complete, the pool's timer returns the copy after the same span, 0.5 + 0.5 =
    // 1 second by default.
    Destroy(fadeDelay + fadeTime);
  }
  engine::Tweens::Move(transform, transform.Position() + moveOffset, moveTime).SetEase(moveEase);
}
