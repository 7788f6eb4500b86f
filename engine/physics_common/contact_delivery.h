#pragma once
#include <cstddef>
#include <exception>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/physics_common/contact_kind.h"

namespace engine {

// Hands one contact event to the listeners of both sides, the lower id's first. A listener hears it only while both
// colliders are alive and still in the world that recorded it: a handler may destroy, switch off or move either.
// A failing handler is reported and the others still hear.
//
// Side describes one world: its World, Collider, Collision and Snapshot types; InWorld(collider, world);
// HasListeners(world, collider), which brings the collider's listener list up to date; Listeners(collider);
// OnTrigger(component, kind, other) and OnCollision(component, kind, collision); and the kTriggerWhere and
// kCollisionWhere names that failures are reported under.
template <class Side>
class ContactDelivery {
 public:
  using World = typename Side::World;
  using Collider = typename Side::Collider;
  using Snapshot = typename Side::Snapshot;

  static void Deliver(const World& world, const Ref<Collider>& a, const Ref<Collider>& b, ContactKind kind,
                      bool trigger, const Snapshot& data) {
    Live live{world, a, b};
    if (!live()) return;
    ToSide(*a.Get(), *b.Get(), true, kind, trigger, data, live);
    if (!live()) return;
    ToSide(*b.Get(), *a.Get(), false, kind, trigger, data, live);
  }

 private:
  struct Live {
    const World& world;
    const Ref<Collider>& a;
    const Ref<Collider>& b;
    bool operator()() const {
      const Collider* x = a.Get();
      const Collider* y = b.Get();
      return x && y && Side::InWorld(*x, world) && Side::InWorld(*y, world);
    }
  };

  static void ToSide(Collider& own, Collider& other, bool ownIsA, ContactKind kind, bool trigger,
                     const Snapshot& data, const Live& live) {
    if (!Side::HasListeners(live.world, own)) return;
    if (trigger) {
      Each(own, live, Side::kTriggerWhere, [&](Component& c) { Side::OnTrigger(c, kind, other); });
      return;
    }
    typename Side::Collision col(other, own);
    col.relativeVelocity = ownIsA ? data.velocityB - data.velocityA : data.velocityA - data.velocityB;
    col.contactCount = data.count;
    for (size_t k = 0; k < static_cast<size_t>(data.count); ++k) {
      col.contacts[k] = data.points[k];
      // Recorded from a toward b; each side gets the normal that pushes it away from the other.
      if (ownIsA) col.contacts[k].normal = -col.contacts[k].normal;
    }
    Each(own, live, Side::kCollisionWhere, [&](Component& c) { Side::OnCollision(c, kind, col); });
  }

  template <class Call>
  static void Each(const Collider& own, const Live& live, const char* where, Call&& call) {
    // A handler may add components (the list is rebuilt next time); the ones listed stay alive all frame.
    const RecycledVector<Component*>& listeners = Side::Listeners(own);
    for (size_t i = 0; i < listeners.size(); ++i) {
      if (!live()) return;
      Component* c = listeners[i];
      if (!c->IsActiveAndEnabled()) continue;
      try {
        call(*c);
      } catch (...) {
        if (Runtime* rt = Runtime::CurrentOrNull()) rt->ReportFailure(where, std::current_exception());
      }
    }
  }
};

}  // namespace engine
