/*
 * Schedules the destruction of its own object once, as it starts.
 */
#include "games/slicer/ninja_destroy_food_sliced.h"

#include "engine/core/game_object.h"

void NinjaDestroyFoodSliced::Start() { engine::Destroy(gameObject, time); }
