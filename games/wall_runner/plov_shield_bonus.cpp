/*
 * Shows the pickup's body by a random draw, hides it again, and on being taken plays a sound,
 * starts the power and hides the body.
 */
#include "games/wall_runner/plov_shield_bonus.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "toolkit/audio_manager.h"

void Plov_ShieldBonus::Init() { Plov_Bonus::Init(); }

void Plov_ShieldBonus::Activate() {
  if (IsActive) return;
  const int drawn = engine::Rt().random.Range(0, 3);
  // Twelve characters hold the longest 32-bit int, eleven with its sign, so the conversion has
  // room.
  char text[12];
  const auto end = std::to_chars(text, text + sizeof text, drawn).ptr;
  engine::Debug::Log(std::string_view(text, static_cast<size_t>(end - text)));
  // A draw of 0 or 2 leaves the body as it was; it does not hide it.
  if (drawn == 1 && bodyBonus) bodyBonus->gameObject.SetActive(true);
}

void Plov_ShieldBonus::Deactivate() {
  if (bodyBonus) bodyBonus->gameObject.SetActive(false);
}

void Plov_ShieldBonus::TakeBonus() {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->Stop("ShieldTake");
    audio->Play("ShieldTake");
  }
  if (Plov_PowerupController* power = Plov_GameController::Instance()->PowerupController()) power->ActivatePower();
  if (bodyBonus) bodyBonus->gameObject.SetActive(false);
}
