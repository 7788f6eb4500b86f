#pragma once

namespace engine {
class Transform;
}

// What the speed-lines effect follows.
class IAnimeTarget {
 public:
  virtual ~IAnimeTarget() = default;
  virtual engine::Transform* Transform() = 0;
  virtual float ForwardSpeed() const = 0;
};
