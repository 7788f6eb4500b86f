/*
 * Reacts only to colliders tagged "Obstacle", settling the life before the object is destroyed.
 */
#include "games/slicer/ninja_trigger_destroy.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/game_object.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_game_controller.h"

void NinjaTriggerDestroy::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Obstacle")) return;
  auto* game = dynamic_cast<NinjaGameController*>(GenericGameController::Instance());
  const FoodBehaviour* food = GetComponent<FoodBehaviour>();
  // Objects without a FoodBehaviour, and foods that are not regular, vanish at no cost, as does
  // everything outside IN_GAME.
  if (food && game && game->gameState == GameState::IN_GAME && IsRegularFood(food->mFoodType)) game->RemoveLife();
  engine::Destroy(gameObject);
}
