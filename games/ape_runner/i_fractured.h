#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Vinebrook {

// A broken object's pieces.
class IFractured {
 public:
  virtual ~IFractured() = default;
  virtual const std::vector<engine::Ref<engine::Transform>>& FracturedObjects() const = 0;
};

}  // namespace Vinebrook
