#pragma once
#include "engine/render/renderer.h"

namespace engine {

// A mesh's renderer. The mesh is scene data; its local bounds stand for it (a unit cube by default).
class MeshRenderer : public Renderer {
 public:
  Bounds localBounds{Vector3::zero(), Vector3::one()};

  Bounds bounds() const override;
};

}  // namespace engine
