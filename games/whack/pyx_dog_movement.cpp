/*
 * Moves one object of a hole at a time between its two local positions and reports each finished
 * move. Init puts the objects in the state the moves start from: down, hidden and not tappable. A
 * new move first kills the running one, whose completion step is then skipped. Colliders switch
 * when a move begins, so an object can be hit while it rises but not while it sinks.
 */
#include "games/whack/pyx_dog_movement.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "games/whack/pyx_dog.h"

// Checks the index and the move target together, so callers may use the target without a test of
// their own. A failure is logged with the hole's name.
const PYX_MovementPresset* PYX_DogMovement::Presset(int index) const {
  if (index < 0 || index >= PressetCount() || !movementPressets[static_cast<size_t>(index)].moveTarget) {
    engine::Debug::LogError("PYX_DogMovement on '" + gameObject.name + "': no object " + std::to_string(index));
    return nullptr;
  }
  return &movementPressets[static_cast<size_t>(index)];
}

void PYX_DogMovement::Init() {
  for (PYX_MovementPresset& p : movementPressets) {
    if (engine::Collider2D* c = p.collider.Get()) c->SetEnabled(false);
    if (engine::Transform* t = p.moveTarget.Get()) {
      t->SetLocalPosition(p.bottomLocalPosition);
      t->gameObject.SetActive(false);
    }
  }
}

void PYX_DogMovement::MoveUp(int index, float duration) {
  const PYX_MovementPresset* p = Presset(index);
  if (!p) return;
  p->moveTarget->gameObject.SetActive(true);
  Move(index, p->topLocalPosition, duration, false);
  if (engine::Collider2D* c = p->collider.Get()) c->SetEnabled(true);
}

void PYX_DogMovement::MoveDown(int index, float duration) {
  const PYX_MovementPresset* p = Presset(index);
  if (!p) return;
  Move(index, p->bottomLocalPosition, duration, true);
  if (engine::Collider2D* c = p->collider.Get()) c->SetEnabled(false);
}

// The callback keeps the index rather than a pointer to the preset, so the entry is looked up
// again when the tween ends.
void PYX_DogMovement::Move(int index, engine::Vector3 to, float duration, bool hideAtEnd) {
  moveTween.Kill();
  moveTween = engine::Tweens::LocalMove(*movementPressets[static_cast<size_t>(index)].moveTarget, to, duration)
                  .OnComplete([this, index, hideAtEnd] { Completed(index, hideAtEnd); });
}

// Listeners run before the object is hidden, so they still find it active. The target is checked
// again because it may have gone during the move.
void PYX_DogMovement::Completed(int index, bool hide) {
  OnMovementComplete.Invoke(GetComponent<PYX_Dog>());
  if (!hide) return;
  if (engine::Transform* t = movementPressets[static_cast<size_t>(index)].moveTarget.Get())
    t->gameObject.SetActive(false);
}

void PYX_DogMovement::SetUp(int index) {
  if (const PYX_MovementPresset* p = Presset(index)) p->moveTarget->SetLocalPosition(p->topLocalPosition);
}

void PYX_DogMovement::SetDown(int index) {
  if (const PYX_MovementPresset* p = Presset(index)) p->moveTarget->SetLocalPosition(p->bottomLocalPosition);
}

// Replaces each collider reference, even with null when the target's object has no collider.
void PYX_DogMovement::Validate() {
  for (PYX_MovementPresset& p : movementPressets)
    if (engine::Transform* t = p.moveTarget.Get()) p.collider = t->gameObject.GetComponent<engine::Collider2D>();
}
