/*
 * Shows the gem's body on Init and, when the gem is taken, adds it to the bonus controller's count
 * and hides the body.
 */
#include "games/wall_runner/plov_red_gem.h"

#include "engine/core/game_object.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_red_gem_bonus_controller.h"

void Plov_RedGem::Init() {
  Plov_Bonus::Init();
  if (bodyBonus) bodyBonus->gameObject.SetActive(true);
}

void Plov_RedGem::TakeBonus() {
  if (Plov_RedGemBonusController* gems = Plov_GameController::Instance()->RedGemBonusController()) gems->AddBonus();
  if (bodyBonus) bodyBonus->gameObject.SetActive(false);
}
