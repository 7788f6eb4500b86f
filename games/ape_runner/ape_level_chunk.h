#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"

namespace Vinebrook {

// The root of a level chunk: its pool key and its length along X.
class ApeLevelChunk : public engine::MonoBehaviour {
 public:
  static constexpr float TILE_CHUNK_HEIGHT = 7;

  float chunkWidth = 0;
  std::string id;
  engine::Ref<engine::Transform> trackHolder;

  float Width() const { return chunkWidth; }
  const std::string& Id() const { return id; }

  // Editor steps: an empty id gets a new GUID text; the outline encloses the origin and the track's renderers,
  // and its X size becomes the width.
  void EnsureId();
  engine::Bounds Outline();
};

}  // namespace Vinebrook
