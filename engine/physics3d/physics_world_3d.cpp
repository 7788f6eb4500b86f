/*
 * Keeps the record of which bodies and colliders belong to a scene's 3D world, and ties their
 * library objects to that membership. Adding a component or changing its shape only marks it dirty
 * and queues it, leaving the library objects to be built later. Removing one acts at once: its
 * library object leaves the library world before it is freed, and other components that depended
 * on it are queued again. Each component's world pointer and queued flag must agree with the lists
 * here, since both are used to skip repeated work.
 */
#include "engine/physics3d/physics_world_3d.h"

#include <LinearMath/btQuickprof.h>

#include <algorithm>

#include "engine/physics3d/physics_world_3d_impl.h"
#include "engine/physics_common/scene_handover.h"

// The world's life and its registration; the step, contacts and queries are in the files beside.

namespace engine {

using namespace bullet_convert;

namespace {
void NoProfileEnter(const char*) {}
void NoProfileLeave() {}
}  // namespace

// The profile hooks are global to the library, so each new world just sets the same two functions
// again.
PhysicsWorld3D::PhysicsWorld3D(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(*this)) {
  // The library times its step's stages on the clock for a profile the engine never reads.
  btSetCustomEnterProfileZoneFunc(NoProfileEnter);
  btSetCustomLeaveProfileZoneFunc(NoProfileLeave);
  // Room for a busy scene from the start: the lists would otherwise grow while objects spawn in play.
  constexpr size_t kUsual = 256;
  bodies_.reserve(kUsual);
  colliders_.reserve(kUsual);
  subtree_.reserve(kUsual / 4);
  impl_->dirtyColliders.reserve(kUsual / 2);
  impl_->dirtyBodies.reserve(kUsual / 2);
  impl_->companions.reserve(kUsual / 4);
  impl_->swept.reserve(kUsual / 4);
  impl_->sweepHits.reserve(kUsual / 4);
}

// Components can outlive the world, so each is put back to an unregistered, dirty state from which
// it can be added to another. The queues need no cleaning because they go away with impl_.
PhysicsWorld3D::~PhysicsWorld3D() {
  for (Collider* c : colliders_) {
    // The library world keeps plain pointers to its objects, so an object must be taken out before
    // it is freed.
    if (c->object_) impl_->world.removeCollisionObject(c->object_.get());
    c->object_.reset();
    c->world_ = nullptr;
    c->attached_ = nullptr;
    c->childIndex_ = -1;
    c->shapeDirty_ = true;
    c->queued_ = false;
  }
  for (Rigidbody* b : bodies_) {
    if (b->inWorld_) impl_->world.removeRigidBody(b->body_.get());
    if (b->body_) {
      // Velocities live in the library body while it exists; copying them back lets the component
      // keep its motion after the body is gone.
      b->velocity_ = V(b->body_->getLinearVelocity());
      b->angularVelocity_ = V(b->body_->getAngularVelocity());
    }
    b->body_.reset();
    b->ownedShape_.reset();
    b->parts_.clear();
    b->inWorld_ = false;
    b->world_ = nullptr;
    b->shapeDirty_ = true;
    b->queued_ = false;
  }
}

void PhysicsWorld3D::FixedStep(float dt) {
  Simulate(dt);
  DispatchContacts();
}

void PhysicsWorld3D::OnObjectMovedOut(GameObject& object, Scene& to) {
  HandOverToScene<PhysicsWorld3D, Rigidbody, Collider>(*this, object, to);
}

int PhysicsWorld3D::PairCount() const { return impl_->world.getPairCache()->getNumOverlappingPairs(); }
int PhysicsWorld3D::ManifoldCount() const { return impl_->dispatcher.getNumManifolds(); }

void PhysicsWorld3D::Add(Rigidbody& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  body.transform.AddWatchers(1);
  body.syncedAt_ = 0;
  bodies_.push_back(&body);
  // Must follow the assignment of world_, because BodyChanged queues only bodies that already
  // belong to this world.
  BodyChanged(body);
  // Colliders at or below the body may have registered before it did. Queuing them again lets them
  // be matched to the new body; those not in this world are left alone.
  body.gameObject.GetComponentsInChildren<Collider>(subtree_, true);
  for (Collider* c : subtree_)
    if (c->world_ == this) ShapeChanged(*c);
}

// Returns false and changes nothing when the body is not registered here, so a repeated call is
// harmless.
bool PhysicsWorld3D::Remove(Rigidbody& body) {
  if (body.world_ != this) return false;
  if (!scene_.Closing()) body.transform.AddWatchers(-1);  // the parents may be gone
  if (body.inWorld_) impl_->world.removeRigidBody(body.body_.get());
  body.inWorld_ = false;
  if (body.body_) {
    body.velocity_ = V(body.body_->getLinearVelocity());
    body.angularVelocity_ = V(body.body_->getAngularVelocity());
  }
  body.body_.reset();
  body.ownedShape_.reset();
  for (Collider* c : body.parts_) c->childIndex_ = -1;
  body.parts_.clear();
  std::erase(bodies_, &body);
  // A queued body must leave the queue too, or the queue would keep a pointer to a body this world
  // no longer owns.
  if (body.queued_) std::erase(impl_->dirtyBodies, &body);
  body.queued_ = false;
  body.shapeDirty_ = true;
  body.world_ = nullptr;
  // Colliders that belonged to the body stay registered. Each loses its link and its own library
  // object, if it has one, and is queued to be set up without the body.
  for (Collider* c : colliders_)
    if (c->attached_ == &body) {
      c->attached_ = nullptr;
      if (c->object_) {
        impl_->world.removeCollisionObject(c->object_.get());
        c->object_.reset();
      }
      ShapeChanged(*c);
    }
  return true;
}

void PhysicsWorld3D::Add(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.transform.AddWatchers(1);
  c.syncedAt_ = 0;
  c.listeners_.StartOver();
  colliders_.push_back(&c);
  ShapeChanged(c);
}

bool PhysicsWorld3D::Remove(Collider& c) {
  if (c.world_ != this) return false;
  if (!scene_.Closing()) c.transform.AddWatchers(-1);  // the parents may be gone
  if (c.object_) impl_->world.removeCollisionObject(c.object_.get());
  c.object_.reset();
  // Being attached is not enough: only a collider listed in parts_ is built into the body's shape,
  // and only then must the body be rebuilt.
  if (Rigidbody* rb = c.attached_; rb && std::find(rb->parts_.begin(), rb->parts_.end(), &c) != rb->parts_.end()) {
    // The body's shape refers to this one's: out of the world until it is rebuilt.
    if (rb->inWorld_) impl_->world.removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    std::erase(rb->parts_, &c);
    BodyChanged(*rb);
  }
  // Freed only now, once neither its own object nor the body using it is in the library world.
  c.shape_.reset();
  impl_->pairs.Forget(c.GetInstanceID());
  // Ignored pairs are forgotten with the collider, so after it is added again SetIgnore has to be
  // called anew. erase returns the next entry, which is why the loop steps forward only when it
  // keeps one.
  for (auto it = impl_->ignored.begin(); it != impl_->ignored.end();)
    it = it->Has(c.GetInstanceID()) ? impl_->ignored.erase(it) : std::next(it);
  std::erase(colliders_, &c);
  std::erase(impl_->companions, &c);
  if (c.queued_) std::erase(impl_->dirtyColliders, &c);
  c.queued_ = false;
  c.shapeDirty_ = true;
  c.world_ = nullptr;
  c.attached_ = nullptr;
  c.childIndex_ = -1;
  return true;
}

// The dirty mark is set even outside a world, but queuing needs membership. The queued_ flag keeps
// entries unique: three changes in a row leave one entry.
void PhysicsWorld3D::ShapeChanged(Collider& c) {
  c.shapeDirty_ = true;
  if (c.world_ == this && !c.queued_) {
    c.queued_ = true;
    impl_->dirtyColliders.push_back(&c);
  }
}

void PhysicsWorld3D::BodyChanged(Rigidbody& b) {
  b.shapeDirty_ = true;
  if (b.world_ == this && !b.queued_) {
    b.queued_ = true;
    impl_->dirtyBodies.push_back(&b);
  }
}

// A collider cannot be paired with itself. Repeating a call has no further effect, and nothing is
// queued because the pair filter reads this set live.
void PhysicsWorld3D::SetIgnore(const Collider& a, const Collider& b, bool ignore) {
  if (&a == &b) return;
  if (ignore)
    impl_->ignored.insert(PairKey::Of(a.GetInstanceID(), b.GetInstanceID()));
  else
    impl_->ignored.erase(PairKey::Of(a.GetInstanceID(), b.GetInstanceID()));
}

bool PhysicsWorld3D::IsIgnored(const Collider& a, const Collider& b) const {
  return impl_->ignored.count(PairKey::Of(a.GetInstanceID(), b.GetInstanceID())) != 0;
}

}  // namespace engine
