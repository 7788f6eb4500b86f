/*
 * Shows and hides a speech bubble with a short scale tween. Start switches the content off;
 * ShowMessage switches it on, moves the canvas, sets the text and grows the bubble from half size.
 */
#include "games/ape_runner/ape_tutorial_dialog_controller.h"

#include "engine/tween/tweens.h"

namespace {
constexpr float kPopSeconds = 0.25f;
}

void ApeTutorialDialogController::Start() { engine::SetActive(content.Get(), false); }

void ApeTutorialDialogController::ShowMessage(engine::Vector3 position, const std::string& message) {
  engine::GameObject* bubble = content.Get();
  engine::SetActive(bubble, true);
  if (engine::Transform* c = canvas.Get()) c->SetPosition(position);
  if (engine::Text* text = messageText.Get()) text->SetText(message);
  if (bubble)
    engine::Tweens::Scale(bubble->transform, 1.0f, kPopSeconds).From(engine::Vector3{0.5f, 0.5f, 0.5f}).SetEase(
        engine::Ease::OutCubic);
}

// Shrinks the bubble to nothing but leaves the content active; the next ShowMessage starts again
// from a scale of 0.5.
void ApeTutorialDialogController::HideMessage() {
  if (engine::GameObject* bubble = content.Get())
    engine::Tweens::Scale(bubble->transform, 0.0f, kPopSeconds).From(engine::Vector3{1, 1, 1}).SetEase(
        engine::Ease::OutCubic);
}
