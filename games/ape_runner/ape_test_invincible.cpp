/*
 * Plays a timed demonstration of the glow in a coroutine, taking the visualizer from its own
 * object when none is assigned.
 */
#include "games/ape_runner/ape_test_invincible.h"

#include "engine/core/game_object.h"
#include "games/ape_runner/ape_player_invincible_visualizer.h"

namespace Vinebrook {

void ApeTestInvincible::Start() {
  if (!invincibleVisualizer) invincibleVisualizer = GetComponent<ApePlayerInvincibleVisualizer>();
  StartCoroutine(Run());
}

engine::Routine ApeTestInvincible::Run() {
  co_await engine::WaitForSeconds(1);
  if (ApePlayerInvincibleVisualizer* glow = invincibleVisualizer.Get()) glow->Flash(1);
  // Lasts as long as the flash, so the object goes inactive when the glow's time is up.
  co_await engine::WaitForSeconds(1);
  gameObject.SetActive(false);
}

}  // namespace Vinebrook
