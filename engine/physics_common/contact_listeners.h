#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/recycled_memory.h"

namespace engine {

class Component;
class GameObject;

// The components that hear one collider's contacts: those on its object and, when its body sits on another
// object, on that one, those the world skips (physics components, deaf ones) left out. Collected again only when
// either object's component list has changed since.
class ContactListeners {
 public:
  using Skip = bool (*)(const Component&);

  // Brings the list up to date; true when anyone listens. body is null when the body is on the collider's object.
  // A pass is one step's building and dispatch of events: components may be added during it, but none is removed
  // before the end of the frame, so after the first call of a pass only the counts need comparing.
  // Passes count from 1; a collider joining a world starts over, as that world counts its own.
  bool Refresh(const GameObject& own, const GameObject* body, Skip skip, uint64_t pass);
  // The same where no game code can have run since the last call of the pass (building the pass's events).
  bool RefreshQuiet(const GameObject& own, const GameObject* body, Skip skip, uint64_t pass) {
    return pass == pass_ ? !list_.empty() : Refresh(own, body, skip, pass);
  }
  void StartOver() { pass_ = 0; }
  // Alive for the whole pass in which they were listed.
  const RecycledVector<Component*>& List() const { return list_; }

 private:
  struct Stamp {
    const GameObject* object = nullptr;
    size_t count = 0;
    int64_t last = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const GameObject* object);
  static void Collect(const GameObject& object, Skip skip, RecycledVector<Component*>& out);

  // The pass and the list first: building a pass's events reads only them. Colliders come and go with the objects
  // spawned while a scene plays, so the list's memory is recycled with them.
  uint64_t pass_ = 0;
  RecycledVector<Component*> list_;
  Stamp own_, body_;
};

}  // namespace engine
