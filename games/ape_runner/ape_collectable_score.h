#pragma once
#include <cstdint>
#include <string>

#include "games/ape_runner/ape_collectable.h"

namespace Vinebrook {

// An item worth points, shown as a pooled "+N" where it was taken.
class ApeCollectableScore : public ApeCollectable {
 public:
  int32_t scoreToAdd = 0;
  engine::Prefab popUpTextPrefab;

  // scoreToAdd plus the bonus every item carries.
  void AddScore();

 protected:
  void Interact(engine::Collider& other) override;

 private:
  std::string popUpText;
};

class ApeCollectableBanana : public ApeCollectableScore {};
class ApeCollectableToiletPaper : public ApeCollectableScore {};

}  // namespace Vinebrook
