/*
 * Writes the match state it is given into texts, icons and fades, keeping no score or life count
 * of its own. Each setter skips a widget that is not set. The power icon goes through three calls:
 * shown when available, triggered when activated, then faded out and hidden when the power ends.
 */
#include "games/whack/pyx_in_game_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/ui_tweens.h"

namespace {
void SetLabel(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

void PYX_InGameUI::Init() {
  SetLabel(playerScoreText, "0");
  SetLabel(enemieScoreText, "0");
}

void PYX_InGameUI::SetPlayerScore(std::string_view text) { SetLabel(playerScoreText, text); }
void PYX_InGameUI::SetEnemieScore(std::string_view text) { SetLabel(enemieScoreText, text); }

void PYX_InGameUI::SetNames(std::string_view player, std::string_view enemy) {
  SetLabel(playerNameText, player);
  SetLabel(enemieNameText, enemy);
}

// The index is made signed for the comparison. Against an unsigned index a count of -1 would
// become a huge number and show every icon, whereas here it shows none. A count of 2 shows icons 0
// and 1.
void PYX_InGameUI::SetHP(int32_t count) {
  for (size_t j = 0; j < hps.size(); ++j)
    if (engine::Transform* icon = hps[j].Get()) icon->gameObject.SetActive(static_cast<int64_t>(j) < count);
}

// An index outside the list keeps the present sprite, which still fades in from fully transparent.
void PYX_InGameUI::SetupIcon(int characterIndex) {
  engine::Image* image = characterImage.Get();
  if (!image) return;
  if (characterIndex >= 0 && characterIndex < static_cast<int>(characterIconSprites.size()))
    image->sprite = characterIconSprites[static_cast<size_t>(characterIndex)];
  image->SetAlpha(0);
  engine::Tweens::Fade(*image, 1, fadeDuraiton).SetEase(engine::Ease::InOutCubic);
}

// The animator's object comes first, with the image's own as the fallback, so showing and hiding
// act on the same object.
engine::GameObject* PYX_InGameUI::PowerIcon() const {
  if (engine::Animator* animator = powerupAnimatopr.Get()) return &animator->gameObject;
  if (engine::Image* image = powerupImage.Get()) return &image->gameObject;
  return nullptr;
}

void PYX_InGameUI::ShowPowerUpAvaliable() {
  if (engine::GameObject* icon = PowerIcon()) icon->SetActive(true);
}

void PYX_InGameUI::ActivatePowerup() {
  if (engine::Animator* animator = powerupAnimatopr.Get()) animator->SetTrigger(ACTIVATE);
}

// The object is switched off only when the fade completes, since hiding it at once would cut the
// fade from view.
void PYX_InGameUI::DeactivatePowerup(float seconds) {
  engine::Image* image = powerupImage.Get();
  if (!image) return;
  engine::Tweens::Fade(*image, 0, seconds).SetEase(disableCurve).OnComplete([this] { HidePowerIcon(); });
}

void PYX_InGameUI::HidePowerIcon() {
  if (engine::GameObject* icon = PowerIcon()) icon->SetActive(false);
}
