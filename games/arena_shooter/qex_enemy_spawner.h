#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "games/arena_shooter/qex_collectable_wave.h"
#include "games/arena_shooter/wave.h"

class QEX_Character;

// Feeds the arena with enemy waves just outside the camera's view around the hero (sometimes straight ahead of
// its last movement), the last wave again and again, and drops pickups where enemies die.
class QEX_EnemySpawner : public engine::MonoBehaviour {
 public:
  std::vector<Wave> waves;
  std::vector<WaveScoreStrenght> strenghts;
  std::vector<QEX_CollectableWave> collectableWaves;
  // Added to the camera's half height for the spawn radius.
  float offcet = 1;
  float chanceToSpawn = 0.2f;
  // A spawn goes ahead of the hero when a draw exceeds it.
  float chanceToSpawnInFront = 0.3f;
  // Sideways spread of a spawn ahead, in radii.
  float frontOffcet = 0.5f;
  engine::Vector2 lastMoveDir{0, 1};

  int WaveIndex() const { return waveIndex_; }
  void Init();
  void Stop() { StopAllCoroutines(); }
  void SpawnEnemy(const engine::Prefab& enemyTemplate);
  engine::Vector3 GetRandomPointOnCircle();
  engine::Vector3 GetStupidMechanicPoint(float front);
  // The spawn radius: the offset plus the arena camera's orthographic size.
  float SpawnRadius() const;
  void OnDestroy() override;

 private:
  engine::Routine RunEnemiesWaves();
  engine::Routine StartEnemieWave(int index);
  void HeroMoved(engine::Vector3 direction);
  void EnemyKilled(const std::string& enemyType, int count, QEX_Character* enemieKilled);
  void SpawnCollectable(const engine::Prefab& collectable, engine::Vector3 position);
  engine::Vector3 HeroPosition() const;

  int waveIndex_ = 0;
};
