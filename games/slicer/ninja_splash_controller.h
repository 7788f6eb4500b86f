#pragma once
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "games/slicer/fruit_type.h"
#include "toolkit/mono_singleton.h"

// A coloured splash where a food is cut.
class NinjaSplashController : public MonoSingleton<NinjaSplashController> {
 public:
  engine::Ref<engine::Transform> splashParent;
  engine::Prefab splash;

  // The angle is not used.
  void PopSplash(engine::Vector3 position, float angle, FruitType type);
};
