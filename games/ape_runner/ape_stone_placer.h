#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Scatters a chunk's decorative stones over a rectangle: the points are sampled once, and every time the chunk
// comes into play the stones take a new shuffle of them with a random turn and size.
class ApeStonePlacer : public engine::MonoBehaviour {
 public:
  std::vector<engine::Prefab> stonesPrefab;
  std::vector<engine::Ref<engine::Transform>> stones;
  float radius = 1;
  engine::Vector2 regionSize{1, 1};
  int rejectionSamples = 30;
  float displayRadius = 1;
  std::vector<engine::Vector2> points;

  void OnEnable() override;
  void Randomize(engine::Transform& stone, engine::Vector3 position);
  // The editor step: the points again from the current settings.
  void Validate();

 private:
  bool sampled = false;
  // The shuffled copy, kept so a placement allocates nothing.
  std::vector<engine::Vector2> shuffled;
};
