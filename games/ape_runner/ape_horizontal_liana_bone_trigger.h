#pragma once
#include "engine/math/vector3.h"
#include "toolkit/interactible_trigger.h"

namespace Vinebrook {

// One bone of a horizontal liana's rope: it dips where the ape touches it and springs back.
class ApeHorizontalLianaBoneTrigger : public InteractibleTrigger {
 public:
  engine::Vector3 offset;
  float offsetTime = 0.25f;
  engine::Vector3 initialLocalPosition;

  void Update() override;

 protected:
  void Interact(engine::Collider& other) override;
  void InitInternal() override { initialLocalPosition = transform.LocalPosition(); }

 private:
  // A bone move from one local position to another, after a delay.
  struct Move {
    engine::Vector3 from, to;
    float moveTime = 0, delay = 0, progress = 0;
    bool running = false;
  };
  void Step(Move& move, float dt);
  // Down, then back up; stepped each frame so a dip starts nothing new.
  Move down, up;
};

}  // namespace Vinebrook
