#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

// A trail behind a moving object: while emitting, a point is added in late update whenever the object has moved
// minVertexDistance from the last one; points older than `time` seconds fade out and are dropped.
class TrailRenderer : public Renderer {
 public:
  bool emitting = true;
  float time = 5;
  float minVertexDistance = 0.1f;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool autodestruct = false;

  // Drops every point.
  void Clear();
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }

  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  RecycledVector<Point> points_;
};

}  // namespace engine
