#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

class Plov_Trigger;

// A pickup of a chunk. The chunk tells it whether it is on the track.
class Plov_Bonus : public engine::MonoBehaviour {
 public:
  engine::Ref<Plov_Trigger> trigger;
  bool IsActive = false;

  // Takes the pickup on every touch of its trigger.
  virtual void Init();
  virtual void TakeBonus() {}

 private:
  void Touched() { TakeBonus(); }
};
