#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "games/whack/pyx_movement_presset.h"

class PYX_Dog;

// Raises and lowers a hole's objects by tweens, switching their colliders; one move at a time per hole.
class PYX_DogMovement : public engine::MonoBehaviour {
 public:
  // By object index.
  std::vector<PYX_MovementPresset> movementPressets;
  // Raised with the hole (the PYX_Dog on this object; null where there is none) when a move completes; a move
  // cut short by the next one raises nothing.
  engine::Event<PYX_Dog*> OnMovementComplete;
  engine::Tween moveTween;

  int PressetCount() const { return static_cast<int>(movementPressets.size()); }

  // Every object down, hidden, its collider off.
  void Init();
  // Shows the object and switches its collider on at once, then moves it up.
  void MoveUp(int index, float duration);
  // Switches its collider off at once, moves it down and hides it there.
  void MoveDown(int index, float duration);
  void SetUp(int index);
  void SetDown(int index);

  // The editor step: each preset's collider from its object.
  void Validate();

 private:
  const PYX_MovementPresset* Presset(int index) const;
  void Move(int index, engine::Vector3 to, float duration, bool hideAtEnd);
  void Completed(int index, bool hide);
};
