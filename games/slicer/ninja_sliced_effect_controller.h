/*
 * Declares the shared access point through which a cut gets its visible mark, built from one
 * template under one parent.
 */
#pragma once
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "toolkit/mono_singleton.h"

// The slice mark drawn over each cut.
class NinjaSlicedEffectController : public MonoSingleton<NinjaSlicedEffectController> {
 public:
  // May stay empty: no mark is then made.
  engine::Prefab sliceEffectPrefab;
  engine::Ref<engine::Transform> sliceEffectParent;

  void AddSliceEffectAtPosition(engine::Vector3 position);
};
