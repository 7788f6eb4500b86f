/*
 * Turns the host's calls into match steps, most of them by handing on to a helper inherited from
 * the generic controller. What belongs to the ape runner goes to its singletons instead: the
 * score, the magnet, the names. Each of those is looked up at the moment of use and skipped when
 * there is no instance, so a call that comes before or after the scene's objects exist does no
 * harm here.
 */
#include "games/ape_runner/ape_game_controller.h"

#include "bridge/sdk_controller.h"
#include "engine/core/log.h"
#include "engine/format/format.h"
#include "games/ape_runner/ape_magnet_controller.h"
#include "games/ape_runner/ape_nicknames_manager.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_ui_controller.h"

namespace Vinebrook {

// Starts from the construction time, so the first pause event has a real moment to pass to
// LogTimeAway instead of 0.
ApeGameController::ApeGameController() : lastTimePaused(UnixNow()) {}

engine::Routine ApeGameController::StartRoutine() { return StartRoutineWithoutLaunch(); }

void ApeGameController::CheckPlayMode() { ShowReadyScreen<ApeUIController>(); }

void ApeGameController::LaunchChallenge() {
  playMode = PlayMode::CHALLENGE;
  if (SDKController* sdk = SDKController::Instance()) {
    sdk->CreateUrls();
    sdk->SDKInitialized = true;
  }
  waitingPlaymode = true;
}

void ApeGameController::LaunchTrainning() { ChooseTraining(); }

void ApeGameController::GameLaunched() { ReportGameReady(); }

void ApeGameController::StopSound() { StopManagedSounds(); }

void ApeGameController::SendStart() { ReportStart(); }

// With no score controller the match still reports its end, with a score of 0.
void ApeGameController::SendEnd() {
  const ApeScoreController* score = ApeScoreController::Instance();
  const int32_t value = score ? score->Score() : 0;
  ReportEnd(value);
}

void ApeGameController::SendEndGhost() { ReportGhostEnd(); }

void ApeGameController::InitPowers() {
  // A copy: a power's handler may not change the list under the loop.
  const std::vector<Power> granted = powers;
  for (const Power& power : granted) InitPower(power);
}

// Types other than "power_1" are ignored here. The magnet just tests the value against 0, so 1 and
// 5 pull equally hard; the size matters to the score alone.
void ApeGameController::InitPower(const Power& power) {
  if (power.type != "power_1") return;
  if (ApeMagnetController* magnet = ApeMagnetController::Instance()) magnet->ActivateMagnet(power.value);
  if (ApeScoreController* score = ApeScoreController::Instance()) score->SetUpAditionalScore(power.value);
}

void ApeGameController::SetNames(std::string playerName, std::string enemyName) {
  if (APE_NicknamesManager* names = APE_NicknamesManager::Instance()) names->SetNames(playerName, enemyName);
}

void ApeGameController::OnApplicationPause(bool paused) {
  engine::Debug::Log(engine::BoolText(paused));
  LogTimeAway(paused, lastTimePaused);
}

void ApeGameController::OnApplicationQuit() {
  GenericGameController::OnApplicationQuit();
  LogApplicationQuit();
}

}  // namespace Vinebrook
