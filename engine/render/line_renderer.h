/*
 * Holds a line as a list of points, with a width and a colour for each end. SetPositionCount or
 * SetPositions fixes how many points there are.
 */
#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  // When false, points are local and bounds() passes them through the transform.
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero points or shrinks from the end.
  void SetPositionCount(int count);
  void SetPosition(int index, Vector3 position);
  // Throws std::out_of_range for a bad index, where SetPosition ignores it.
  Vector3 GetPosition(int index) const { return positions_.at(static_cast<size_t>(index)); }
  void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
  const std::vector<Vector3>& Positions() const { return positions_; }

  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
