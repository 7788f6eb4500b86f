/*
 * Samples the height about once a second while IN_GAME and logs the mean gain per sample.
 */
#include "games/jumper/jump_debug_jump_meter_moyen.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/format/format.h"
#include "engine/math/mathf.h"

void JumpDebugJumpMeterMoyen::Update() {
  const GenericGameController* game = GenericGameController::Instance();
  if (!game || game->gameState != GameState::IN_GAME) return;
  timeElasped += engine::Rt().time.DeltaTime();
  if (timeElasped < 1) return;
  const float height = transform.Position().y;
  const float d = height - previousY;
  // The baseline moves only on a gain, so regained height is not counted twice: samples at 10, 6
  // and 14 record 10, 0 and 4.
  if (d >= 0 && total <= height) {
    total = height;
    previousY = height;
    listTest.push_back(d);
  } else {
    listTest.push_back(0);
  }
  int64_t sum = 0;
  // Each record loses its fraction before summing, so 2.9 and 3.9 average 2.5.
  for (float record : listTest) sum += engine::Mathf::TruncToInt(record);
  speedMoyen = static_cast<float>(sum) / static_cast<float>(listTest.size());
  engine::Debug::Log("Moyen: " + engine::ShortestText(speedMoyen));
  timeElasped = 0;
}
