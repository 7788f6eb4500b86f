#pragma once
#include <cstdint>

// The three pipe templates a spawn picks from.
enum class PipeDifficulty { Easy, Medium, Hard };

// From a uniform draw in [0, 3]: rounded half to even, minus one; 1 is medium, 2 is hard, anything else easy
// (1/2 easy, 1/3 medium, 1/6 hard).
PipeDifficulty PipeDifficultyFromDraw(float draw);

struct SpawnTuning {
  float defaultSpeed = 4;
  float addSpeed = 1;
  int32_t targetAcceleration = 20;
  float defaultInterval = 1.7f;
  float lessTimeToSpawn = 0.7f;
};

// Difficulty steps reached, the speed the next pipe gets and the spawn interval.
struct SpawnPace {
  int32_t step = 0;
  float speed = 4;
  float interval = 1.7f;
};

// Pipes up to this count raise the pace; later ones keep it.
inline constexpr int32_t kLastPacedPipe = 80;

// The pace once the n-th pipe of the match (from 1) has spawned. An interval that would reach zero or below keeps
// the last positive one: a non-positive interval would spawn a pipe on every frame.
SpawnPace PaceAfterSpawn(int32_t n, const SpawnTuning& tuning, SpawnPace current);
