#pragma once
#include "games/ape_runner/ape_collectable.h"

namespace Vinebrook {

// A beer: the ape is invincible for a while.
class ApeCollectableBeer : public ApeCollectable {
 public:
  float invincibleTime = 5;

 protected:
  void Interact(engine::Collider& other) override;
};

}  // namespace Vinebrook
