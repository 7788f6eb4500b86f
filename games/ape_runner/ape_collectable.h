#pragma once
#include <string>

#include "engine/core/prefab.h"
#include "engine/math/vector3.h"
#include "games/ape_runner/ape_collectable_type.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// An item of a level chunk: taken on touch, counted by kind, with a pooled effect and a sound; it comes back, in
// place, when its chunk returns.
class ApeCollectable : public InteractibleTrigger {
 public:
  ApeCollectableType type = ApeCollectableType::None;
  engine::Prefab collectableCollectPrefab;
  std::string SoundNameInteration;
  engine::Vector3 initialLocalPosition;

  void Restore() override;

 protected:
  void Interact(engine::Collider& other) override;
  void InitInternal() override;
};

}  // namespace Vinebrook
