/*
 * Runs two flows: a timed coroutine that places enemies around the hero, and an event path that
 * turns kills into pickups. Init starts the coroutine and hooks the kill tracker and the hero's
 * movement, whose last direction is stored for spawns placed ahead. Each spawned enemy is
 * registered with the tracker, and its death comes back here as the kill event that may drop a
 * pickup. The other parts are looked up through the game controller at each use, so a missing one
 * skips or simplifies a step.
 */
#include "games/arena_shooter/qex_enemy_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion.h"
#include "games/arena_shooter/qex_camera_controller.h"
#include "games/arena_shooter/qex_collectable.h"
#include "games/arena_shooter/qex_collectable_controller.h"
#include "games/arena_shooter/qex_enemy.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "games/arena_shooter/qex_swarm_controller.h"

void QEX_EnemySpawner::Init() {
  StartCoroutine(RunEnemiesWaves());
  lastMoveDir = {0, 1};
  QEX_GameController* hub = QEX_GameController::Instance();
  if (!hub) return;
  if (QEX_KilledEnemiesTracker* tracker = hub->KilledEnemiesTracker())
    tracker->OnEnemyKilled.Add<&QEX_EnemySpawner::EnemyKilled>(this);
  if (QEX_PlayerController* hero = hub->PlayerController())
    if (QEX_BaseMovement* mover = hero->movementController.Get()) mover->OnMove.Add<&QEX_EnemySpawner::HeroMoved>(this);
}

// Mirrors Init: both events belong to other objects, so the handlers have to be taken off before
// this one goes.
void QEX_EnemySpawner::OnDestroy() {
  QEX_GameController* hub = QEX_GameController::Instance();
  if (!hub) return;
  if (QEX_KilledEnemiesTracker* tracker = hub->KilledEnemiesTracker())
    tracker->OnEnemyKilled.Remove<&QEX_EnemySpawner::EnemyKilled>(this);
  if (QEX_PlayerController* hero = hub->PlayerController())
    if (QEX_BaseMovement* mover = hero->movementController.Get())
      mover->OnMove.Remove<&QEX_EnemySpawner::HeroMoved>(this);
}

engine::Routine QEX_EnemySpawner::RunEnemiesWaves() {
  // Without waves even index 0 would be out of range, and the clamp below would give -1.
  if (waves.empty()) co_return;
  waveIndex_ = 0;
  co_await StartEnemieWave(waveIndex_);
  for (;;) {
    // Three waves give the indices 0, 1, 2, 2, 2 and so on.
    waveIndex_ = std::min(waveIndex_ + 1, static_cast<int>(waves.size()) - 1);
    co_await StartEnemieWave(waveIndex_);
  }
}

engine::Routine QEX_EnemySpawner::StartEnemieWave(int index) {
  // The reference is held across the waits, so the wave list must not be resized while a wave
  // runs.
  const Wave& wave = waves[static_cast<size_t>(index)];
  // The wait precedes the spawn, so a wave opens with a pause. A duration of 10 with a delay of 3
  // runs at t = 0, 3, 6 and 9: four spawns, the last about 12 seconds in.
  for (float t = 0; t < wave.duration; t += wave.spanwDeley) {
    co_await engine::WaitForSeconds(wave.spanwDeley);
    // A wave with no enemies still waits out its delays, which makes it a timed pause.
    if (!wave.enemies.empty())
      SpawnEnemy(wave.enemies[static_cast<size_t>(engine::Rt().random.Range(0, static_cast<int>(wave.enemies.size())))]);
  }
}

engine::Vector3 QEX_EnemySpawner::HeroPosition() const {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_PlayerController* hero = hub ? hub->PlayerController() : nullptr;
  return hero ? hero->transform.Position() : engine::Vector3();
}

float QEX_EnemySpawner::SpawnRadius() const {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_CameraController* camera = hub ? hub->CameraController() : nullptr;
  return offcet + (camera ? camera->Size() : 0.0f);
}

void QEX_EnemySpawner::SpawnEnemy(const engine::Prefab& enemyTemplate) {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_SwarmController* swarm = hub ? hub->SwarmController() : nullptr;
  // A swarm found here proves the hub exists, so the lines below use the hub without another test.
  if (!swarm || !swarm->CanSpawn() || !enemyTemplate) return;
  const float r = engine::Rt().random.Value();
  // With the default 0.3, a draw of 0.5 picks the point ahead and a draw of 0.2 picks the circle.
  engine::Vector3 p = r > chanceToSpawnInFront ? GetStupidMechanicPoint(frontOffcet) : GetRandomPointOnCircle();
  p.z = 0;
  engine::GameObject& copy = engine::Instantiate(enemyTemplate, p, engine::Quaternion::identity(), &hub->transform);
  auto* enemy = copy.GetComponent<QEX_Enemy>();
  if (!enemy) return;
  swarm->Add(*enemy);
  enemy->Init();
  QEX_PlayerController* hero = hub->PlayerController();
  enemy->SetTaget(hero ? &hero->transform : nullptr);
  // Links the enemy's death to the kill count, the score and the drop roll in EnemyKilled.
  if (QEX_KilledEnemiesTracker* tracker = hub->KilledEnemiesTracker()) tracker->Register(*enemy);
}

engine::Vector3 QEX_EnemySpawner::GetRandomPointOnCircle() {
  // Normalizing moves the random point from inside the circle onto its rim, so the distance is the
  // full spawn radius.
  const engine::Vector2 u = engine::Rt().random.InsideUnitCircle().normalized();
  return HeroPosition() + engine::Vector3(u.x, u.y, 0) * SpawnRadius();
}

engine::Vector3 QEX_EnemySpawner::GetStupidMechanicPoint(float front) {
  const engine::Vector2 d = lastMoveDir;
  const engine::Vector2 n = d.normalized();
  const float s = engine::Rt().random.Range(-front, front);
  // The sideways part is the direction turned a quarter left, times s. Moving up (0, 1) with s =
  // 0.5 gives (-0.5, 1); at radius 6 the enemy appears 3 to the left and 6 up, slightly farther
  // out than the circle.
  const engine::Vector2 ahead = n + engine::Vector2(-d.y, d.x) * s;
  return HeroPosition() + engine::Vector3(ahead.x, ahead.y, 0) * SpawnRadius();
}

void QEX_EnemySpawner::HeroMoved(engine::Vector3 direction) { lastMoveDir = {direction.x, direction.y}; }

void QEX_EnemySpawner::EnemyKilled(const std::string&, int, QEX_Character* enemieKilled) {
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_CollectableController* field = hub ? hub->CollectableController() : nullptr;
  if (!field || !field->CanAddNewCollectable() || collectableWaves.empty()) return;
  const auto& drops = collectableWaves.front().collectables;
  if (drops.empty()) return;
  // Drawn only once a drop is possible. At the default 0.2 a draw of 0.1 drops a pickup and 0.2
  // does not; a chance of 0 drops nothing.
  if (engine::Rt().random.Value() >= chanceToSpawn) return;
  const engine::Prefab& drop = drops[static_cast<size_t>(engine::Rt().random.Range(0, static_cast<int>(drops.size())))];
  SpawnCollectable(drop, enemieKilled ? enemieKilled->transform.Position() : GetRandomPointOnCircle());
}

void QEX_EnemySpawner::SpawnCollectable(const engine::Prefab& collectable, engine::Vector3 position) {
  QEX_GameController* hub = QEX_GameController::Instance();
  engine::GameObject& copy =
      engine::Instantiate(collectable, position, engine::Quaternion::identity(), hub ? &hub->transform : nullptr);
  if (auto* pickup = copy.GetComponent<QEX_Collectable>()) pickup->Init();
}
