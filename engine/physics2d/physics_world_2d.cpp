#include "engine/physics2d/physics_world_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics2d/box2d_callbacks.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d_settings.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics_common/scene_handover.h"

// The world's life and its registration; the step, contacts and queries are in the files beside.

// The library times every step, and every island in it, on the wall clock for a profile the engine never reads:
// a dozen clock reads a step. Its timer, defined here, takes the place of the library's and reads nothing.
// (Defined in this file because every program with a 2D world links it.)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace engine {

using namespace box2d_convert;

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      callbacks_(std::make_unique<Box2DCallbacks>(*this)) {
  if (Runtime* rt = Runtime::CurrentOrNull()) gravity_ = rt->Statics<Physics2DSettings>().gravity;
  world_->SetGravity(B(gravity_));
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  // Room for a busy scene from the start: the lists would otherwise grow while objects spawn in play. Point and
  // area queries collect into the query lists.
  constexpr size_t kUsual = 256;
  bodies_.reserve(kUsual);
  colliders_.reserve(kUsual);
  dirty_.reserve(kUsual / 2);
  newBodies_.reserve(kUsual / 4);
  subtreeColliders_.reserve(kUsual / 4);
  queryFixtures_.reserve(32);
  queryInside_.reserve(32);
  querySeen_.reserve(32);
  oneWay_.reserve(32);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  world_->SetContactListener(nullptr);
  world_->SetContactFilter(nullptr);
  for (Rigidbody2D* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->fixtures_.clear();
    c->queued_ = false;
    c->shapeDirty_ = true;
  }
}

void PhysicsWorld2D::FixedStep(float dt) {
  Simulate(dt);
  DispatchContacts();
}

void PhysicsWorld2D::OnObjectMovedOut(GameObject& object, Scene& to) {
  HandOverToScene<PhysicsWorld2D, Rigidbody2D, Collider2D>(*this, object, to);
}

void PhysicsWorld2D::Add(Rigidbody2D& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  body.transform.AddWatchers(1);
  body.syncedAt_ = 0;
  body.massDirty_ = true;
  bodies_.push_back(&body);
  newBodies_.push_back(&body);
  MarkSubtreeDirty(body);
}

bool PhysicsWorld2D::Remove(Rigidbody2D& body) {
  if (body.world_ != this) return false;
  if (!scene_.Closing()) body.transform.AddWatchers(-1);  // the parents may be gone
  if (body.body_) {
    body.velocity_ = V(body.body_->GetLinearVelocity());
    body.angularVelocity_ = body.body_->GetAngularVelocity() * kDeg;
    DetachColliders(body);
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
  }
  std::erase(bodies_, &body);
  std::erase(newBodies_, &body);
  body.world_ = nullptr;
  // Colliders left behind stand on their own now.
  for (Collider2D* c : colliders_)
    if (c->attached_ == &body) ShapeChanged(*c);
  return true;
}

void PhysicsWorld2D::Add(Collider2D& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.transform.AddWatchers(1);
  c.syncedAt_ = 0;
  c.listeners_.StartOver();
  colliders_.push_back(&c);
  if (c.usedByEffector_) ++effectorColliders_;
  ShapeChanged(c);
}

bool PhysicsWorld2D::Remove(Collider2D& c) {
  if (c.world_ != this) return false;
  if (!scene_.Closing()) c.transform.AddWatchers(-1);  // the parents may be gone
  DestroyFixtures(c);
  pairs_.Forget(c.GetInstanceID());
  std::erase(colliders_, &c);
  if (c.usedByEffector_) --effectorColliders_;
  if (c.queued_) std::erase(dirty_, &c);
  c.queued_ = false;
  c.shapeDirty_ = true;
  c.world_ = nullptr;
  c.attached_ = nullptr;
  return true;
}

void PhysicsWorld2D::ShapeChanged(Collider2D& c) {
  c.shapeDirty_ = true;
  if (c.world_ == this && !c.queued_) {
    c.queued_ = true;
    dirty_.push_back(&c);
  }
}

void PhysicsWorld2D::MarkSubtreeDirty(Rigidbody2D& body) {
  body.gameObject.GetComponentsInChildren<Collider2D>(subtreeColliders_, true);
  for (Collider2D* c : subtreeColliders_)
    if (c->world_ == this) ShapeChanged(*c);
}

std::vector<std::pair<b2Contact*, bool>>::iterator PhysicsWorld2D::FindOneWay(const b2Contact* c) {
  return std::find_if(oneWay_.begin(), oneWay_.end(), [c](const auto& entry) { return entry.first == c; });
}

void PhysicsWorld2D::DetachColliders(Rigidbody2D& body) {
  for (Collider2D* c : colliders_)
    if (c->attached_ == &body) {
      DestroyFixtures(*c);
      ShapeChanged(*c);
    }
}

}  // namespace engine
