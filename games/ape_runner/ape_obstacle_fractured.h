#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/ape_runner/fractured_object_part.h"
#include "games/ape_runner/i_fractured.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// An obstacle that swaps its whole model for loose physics pieces when it breaks, and is whole again when its
// chunk comes back.
class ApeObstacleFractured : public InteractibleTrigger, public IFractured {
 public:
  engine::Ref<engine::GameObject> simple;
  engine::Ref<engine::GameObject> fractured;
  std::vector<FracturedObjectPart> fracturedObjectParts;

  void Restore() override;
  void ShowFractured();
  const std::vector<engine::Ref<engine::Transform>>& FracturedObjects() const override { return fracturedObjects; }

 protected:
  void InitInternal() override;

 private:
  std::vector<engine::Ref<engine::Transform>> fracturedObjects;
};

}  // namespace Vinebrook
