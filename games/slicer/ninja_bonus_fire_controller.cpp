/*
 * Hands the fire round to the spawner, which runs the coroutine itself, so StopAllCoroutines here
 * does not end the salvos.
 */
#include "games/slicer/ninja_bonus_fire_controller.h"

#include "games/slicer/ninja_spawn_controller.h"

void NinjaBonusFireController::LaunchFire() {
  if (auto* spawner = NinjaSpawnController::Instance())
    spawner->StartCoroutine(spawner->SpawnFireRound({foodsToSpawn.begin(), foodsToSpawn.end()}));
}

void NinjaBonusFireController::Update() {
  if (currentTime >= maxTime) StopAllCoroutines();
}
