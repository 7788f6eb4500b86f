/*
 * Counts red gems, lights icons as they come and starts the boost when the count reaches
 * countNeedGem. A timer then calls DeactivateBonus, which zeroes the count, tells the listeners
 * and dims the row. Start uses the same reset, so listeners subscribed by then hear a deactivation
 * with no boost before it.
 */
#include "games/wall_runner/plov_red_gem_bonus_controller.h"

#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_player_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

void Plov_RedGemBonusController::Start() { DeactivateBonus(); }

void Plov_RedGemBonusController::Tint(int index, engine::Color color) {
  // countNeedGem may exceed the number of icons; the extra gems then count without lighting one.
  if (index < 0 || index >= static_cast<int>(imageList.size())) return;
  if (engine::Image* icon = imageList[static_cast<size_t>(index)].Get()) icon->color = color;
}

void Plov_RedGemBonusController::AddBonus() {
  if (countNow != countNeedGem) ++countNow;
  if (countNow == countNeedGem) ActivateBonus();
  // The count is one ahead of the index: the third gem lights icon 2.
  Tint(countNow - 1, normalColor);
  if (Plov_PlayerController* player = Plov_GameController::Instance()->PlayerController()) player->StateToTakeGem(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("CollectedRegDem");
}

void Plov_RedGemBonusController::ActivateBonus() {
  OnBonusActivate.Invoke();
  CoroutineTemplate::WaitAndDoCoroutine(*this, durationEffect, [this] { DeactivateBonus(); });
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->Play("BigJump");
    audio->Play("BoostGem");
  }
}

void Plov_RedGemBonusController::DeactivateBonus() {
  countNow = 0;
  OnBonusDeactivate.Invoke();
  for (int i = 0; i < static_cast<int>(imageList.size()); ++i) Tint(i, secondColor);
}
