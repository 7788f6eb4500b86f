// The 2D world's contacts: which pairs may touch, the touching pairs the library reports, and the events they make.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/platform_effector_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics_common/contact_delivery.h"

namespace engine {

using namespace box2d_convert;

struct PhysicsWorld2D::ContactSide {
  using World = PhysicsWorld2D;
  using Collider = Collider2D;
  using Collision = Collision2D;
  using Snapshot = PhysicsWorld2D::Snapshot;
  static constexpr const char* kTriggerWhere = "OnTrigger2D";
  static constexpr const char* kCollisionWhere = "OnCollision2D";

  static bool InWorld(const Collider2D& c, const PhysicsWorld2D& w) { return c.world_ == &w; }
  // Left out of the listener lists: physics components, and those whose class has no 2D contact callback (each
  // call to them would do nothing, and a crowd of touching bodies makes many a step).
  static bool Deaf(const Component& c) {
    return !c.HearsContacts2D() || dynamic_cast<const Collider2D*>(&c) || dynamic_cast<const Rigidbody2D*>(&c) ||
           dynamic_cast<const PlatformEffector2D*>(&c);
  }
  static const GameObject* BodyObject(const Collider2D& c) {
    const Rigidbody2D* rb = c.attached_;
    return rb && &rb->gameObject != &c.gameObject ? &rb->gameObject : nullptr;
  }
  static bool HasListeners(const World& w, Collider2D& c) {
    return c.listeners_.Refresh(c.gameObject, BodyObject(c), Deaf, w.builds_);
  }
  static bool Heard(const World& w, Collider2D& c) {
    return c.listeners_.RefreshQuiet(c.gameObject, BodyObject(c), Deaf, w.builds_);
  }
  static const RecycledVector<Component*>& Listeners(const Collider2D& c) { return c.listeners_.List(); }
  static void OnTrigger(Component& c, ContactKind kind, Collider2D& other) {
    if (kind == ContactKind::Enter) c.OnTriggerEnter2D(other);
    else if (kind == ContactKind::Stay) c.OnTriggerStay2D(other);
    else c.OnTriggerExit2D(other);
  }
  static void OnCollision(Component& c, ContactKind kind, Collision2D& col) {
    if (kind == ContactKind::Enter) c.OnCollisionEnter2D(col);
    else if (kind == ContactKind::Stay) c.OnCollisionStay2D(col);
    else c.OnCollisionExit2D(col);
  }
};

bool PhysicsWorld2D::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  if (a.attached_ && a.attached_ == b.attached_) return false;
  return !matrix_ || matrix_->Collides(a.gameObject.layer, b.gameObject.layer);
}

void PhysicsWorld2D::Refilter() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// A pair touches while any of its library contacts does (polygons and chains make several).
void PhysicsWorld2D::CountContact(b2Contact& c, bool begins) {
  Collider2D& x = *OwnerOf(c.GetFixtureA());
  Collider2D& y = *OwnerOf(c.GetFixtureB());
  if (begins) {
    Pairs::Pair& p = pairs_.Touch(x, y);
    // Fixtures are sensors as their colliders are triggers (a change rebuilds them, ending their contacts).
    p.isTrigger = c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor();
    if (p.touching++ == 0 && !p.reported && !p.isTrigger) {
      // Velocities before the solver answers the contact.
      p.data = SnapshotOf(c, *p.a.RawUnchecked());
      p.hasData = true;
    }
    p.contact = &c;
  } else if (Pairs::Pair* p = pairs_.Find(PairKey::Of(x.GetInstanceID(), y.GetInstanceID()))) {
    if (p->touching > 0) --p->touching;
    if (p->contact == &c) p->contact = nullptr;
  }
}

PhysicsWorld2D::Snapshot PhysicsWorld2D::SnapshotOf(const b2Contact& c, const Collider2D& a) const {
  Snapshot s;
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  int n = std::min<int>(c.GetManifold()->pointCount, Snapshot::kMaxPoints);
  bool flip = OwnerOf(c.GetFixtureA()) != &a;
  const b2Body* ba = flip ? c.GetFixtureB()->GetBody() : c.GetFixtureA()->GetBody();
  const b2Body* bb = flip ? c.GetFixtureA()->GetBody() : c.GetFixtureB()->GetBody();
  b2Vec2 normal = flip ? -wm.normal : wm.normal;
  s.count = n;
  for (int i = 0; i < n; ++i) {
    ContactPoint2D& p = s.points[static_cast<size_t>(i)];
    p.point = V(wm.points[i]);
    p.normal = V(normal);
    p.separation = wm.separations[i];
  }
  b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
  s.velocityA = V(ba->GetLinearVelocityFromWorldPoint(at));
  s.velocityB = V(bb->GetLinearVelocityFromWorldPoint(at));
  return s;
}

void PhysicsWorld2D::BuildEvents() {
  ++builds_;
  bool anyHeard = heardAt_ < colliders_.size() && ContactSide::Heard(*this, *colliders_[heardAt_]);
  if (!anyHeard) {
    auto heard = std::find_if(colliders_.begin(), colliders_.end(),
                              [this](Collider2D* c) { return ContactSide::Heard(*this, *c); });
    anyHeard = heard != colliders_.end();
    if (anyHeard) heardAt_ = static_cast<size_t>(heard - colliders_.begin());
  }
  pairs_.Build([this](Collider2D& c) { return ContactSide::Heard(*this, c); },
               [this](Pairs::Pair& p, ContactKind kind) {
                 // An enter reads the contact as it began; a stay as the step left it.
                 if (kind == ContactKind::Enter && p.hasData) return;
                 p.data = p.contact ? SnapshotOf(*static_cast<const b2Contact*>(p.contact), *p.a.RawUnchecked())
                                    : Snapshot{};
               },
               false, anyHeard);
}

void PhysicsWorld2D::DispatchContacts() {
  pairs_.Dispatch([this](const Ref<Collider2D>& a, const Ref<Collider2D>& b, ContactKind kind, bool trigger,
                         const Snapshot& data) {
    ContactDelivery<ContactSide>::Deliver(*this, a, b, kind, trigger, data);
  });
}

}  // namespace engine
