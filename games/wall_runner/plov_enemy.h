#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"

// An enemy of a chunk: armed by Init once per match and by Reuse each time its chunk is placed.
class Plov_Enemy : public engine::MonoBehaviour {
 public:
  bool CanDie = false;
  engine::Event<> IsDieEvent;

  virtual void Init() = 0;
  virtual void Die();
  virtual void Reuse() = 0;
  virtual void OnHitTrigger() {}

 protected:
  void Touched() { OnHitTrigger(); }
};
