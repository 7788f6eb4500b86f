/*
 * Shows a comment through two chained coroutines: the first grows the text from size 50 to 110
 * while it fades in over 0.2 s, then starts the second, which shrinks and fades it out in one
 * second. Outside IN_GAME, or without a text component, a request changes nothing.
 */
#include "games/soccer/text_fader.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

void TextFader::Start() { text_ = GetComponent<engine::Text>(); }

void TextFader::RenderComment(std::string_view comment) {
  auto* controller = GenericGameController::Instance();
  if (!controller || controller->gameState != GameState::IN_GAME) return;
  // A comment can arrive before Start has run.
  if (!text_) text_ = GetComponent<engine::Text>();
  if (!text_) return;
  text_->SetText(comment);
  // Stopping comes first: two runs would fight over size and alpha, and the other order would stop
  // the new one too.
  StopAllCoroutines();
  StartCoroutine(CommentAppear(0.2f));
}

engine::Routine TextFader::CommentAppear(float duration) {
  float elapsed = 0;
  while (true) {
    const float t = engine::Mathf::Clamp01(elapsed / duration);
    if (text_) {
      text_->fontSize = 50 + 60 * t;
      text_->SetAlpha(t);
    }
    // Tested after the values are written, so the last pass leaves exactly 110 and full alpha.
    if (elapsed >= duration) break;
    co_await engine::NextFrame();
    elapsed += engine::Rt().time.DeltaTime();
  }
  StartCoroutine(CommentDesapear(1, true));
}

engine::Routine TextFader::CommentDesapear(float duration, bool changeSize) {
  float elapsed = 0;
  while (true) {
    const float t = engine::Mathf::Clamp01(elapsed / duration);
    if (text_) {
      // Halfway through, the size is 110 - 30 = 80.
      if (changeSize) text_->fontSize = 110 - 60 * t;
      text_->SetAlpha(1 - t);
    }
    if (elapsed >= duration) break;
    co_await engine::NextFrame();
    elapsed += engine::Rt().time.DeltaTime();
  }
}
