#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/vector3.h"

class PipeScript;
class SpawnerPipe;

// Spawns the pipe pairs at the right edge, raises the pace every targetAcceleration pipes and keeps the live pipes
// in spawn order, which the ghost searches by index.
class SpawnerController : public MonoSingleton<SpawnerController> {
 public:
  engine::Prefab pipePrefabEasy;
  engine::Prefab pipePrefabMedium;
  engine::Prefab pipePrefabHard;
  engine::Vector3 spawnerPosition;
  engine::Ref<engine::Transform> pipesParent;
  engine::AnimationCurve progression;
  float evaluateProgression = 0;
  std::vector<engine::Ref<PipeScript>> mCurrentPipesHolder;
  engine::Ref<SpawnerPipe> spawnerPipe;
  float defaultParallaxSpeed = 4;
  float parallaxSpeed = 4;
  float addSpeed = 1;
  int32_t pipesNumber = 0;
  int32_t step = 0;
  int32_t targetAcceleration = 20;
  float MaxDistFromOrigin = -11;

  void Awake() override;

  void Spawn();
  // The last live pipe with that index, or null (reported).
  PipeScript* GetPipeFromIndex(int32_t index);
  void DeleteUsedPipe(PipeScript& pipe);
  void Reset();
};
