#include "engine/physics2d/physics_world_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d_settings.h"
#include "engine/physics2d/platform_effector_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/shape_2d_sink.h"

namespace engine {

using namespace box2d_convert;

namespace {

Collider2D* Of(const b2Fixture* f) { return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer); }

b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Places a collider's shapes on its body: scale, then the collider's pose relative to the body.
class FixtureSink final : public detail::Shape2DSink {
 public:
  FixtureSink(b2Body& body, Collider2D& owner, Vector2 scale, b2Transform rel, std::vector<b2Fixture*>& out)
      : body_(body), owner_(owner), scale_(scale), rel_(rel), out_(out) {}

  void Polygon(std::span<const Vector2> points) override {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
    b2Vec2 pts[b2_maxPolygonVertices];
    b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (size_t i = 0; i < points.size(); ++i) {
      pts[i] = Place(points[i]);
      lo = b2Min(lo, pts[i]);
      hi = b2Max(hi, pts[i]);
    }
    // Box2D welds points closer than its slop; a sliver that thin is no shape at all.
    if (hi.x - lo.x < 4 * b2_linearSlop || hi.y - lo.y < 4 * b2_linearSlop) return;
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) area += b2Cross(pts[j], pts[i]);
    if (std::fabs(area) < 16 * b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape shape;
    shape.Set(pts, static_cast<int32>(points.size()));
    Add(shape);
  }
  void Circle(Vector2 centre, float radius) override {
    float r = radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
    if (!(r > b2_linearSlop)) return;
    b2CircleShape shape;
    shape.m_p = Place(centre);
    shape.m_radius = r;
    Add(shape);
  }
  void Edge(Vector2 a, Vector2 b) override {
    b2Vec2 pa = Place(a), pb = Place(b);
    if (b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;
    b2EdgeShape shape;
    shape.SetTwoSided(pa, pb);
    Add(shape);
  }

 private:
  b2Vec2 Place(Vector2 p) const { return b2Mul(rel_, b2Vec2(p.x * scale_.x, p.y * scale_.y)); }
  void Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = owner_.Friction();
    def.restitution = owner_.Bounciness();
    def.restitutionThreshold = 0.5f;
    def.isSensor = owner_.IsTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner_);
    out_.push_back(body_.CreateFixture(&def));
  }
  b2Body& body_;
  Collider2D& owner_;
  Vector2 scale_;
  b2Transform rel_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace

// Records only: the world is never changed from in here.
class PhysicsWorld2D::Listener final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld2D& w) : w_(w) {}

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override { return w_.ShouldCollide(*Of(fa), *Of(fb)); }

  void BeginContact(b2Contact* c) override {
    Collider2D* a = Of(c->GetFixtureA());
    Collider2D* b = Of(c->GetFixtureB());
    // One-way contacts count once the first pre-solve decides they land.
    if (!c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor() && (OneWay(*a) || OneWay(*b))) return;
    Count(*c, *a, *b, true);
  }

  void EndContact(b2Contact* c) override {
    if (auto it = w_.oneWay_.find(c); it != w_.oneWay_.end()) {
      bool passing = it->second;
      w_.oneWay_.erase(it);
      if (passing) return;
    } else if (!c->GetFixtureA()->IsSensor() && !c->GetFixtureB()->IsSensor() &&
               (OneWay(*Of(c->GetFixtureA())) || OneWay(*Of(c->GetFixtureB())))) {
      return;  // never decided, never counted
    }
    Count(*c, *Of(c->GetFixtureA()), *Of(c->GetFixtureB()), false);
  }

  void PreSolve(b2Contact* c, const b2Manifold*) override {
    Collider2D* a = Of(c->GetFixtureA());
    Collider2D* b = Of(c->GetFixtureB());
    bool oneWayA = OneWay(*a), oneWayB = OneWay(*b);
    if (!oneWayA && !oneWayB) return;
    auto it = w_.oneWay_.find(c);
    if (it == w_.oneWay_.end()) {
      bool passing = Passes(*c, oneWayA ? *a : *b, oneWayA);
      it = w_.oneWay_.emplace(c, passing).first;
      if (!passing) Count(*c, *a, *b, true);
    }
    if (it->second) c->SetEnabled(false);
  }

 private:
  static bool OneWay(const Collider2D& c) {
    if (!c.UsedByEffector()) return false;
    auto* e = c.gameObject.GetComponent<PlatformEffector2D>();
    return e && e->useOneWay && e->IsActiveAndEnabled();
  }

  // A body lands when the contact normal lies within the surface arc and it is not moving out of the surface.
  static bool Passes(b2Contact& c, const Collider2D& platform, bool platformIsA) {
    const auto* e = platform.gameObject.GetComponent<PlatformEffector2D>();
    b2WorldManifold wm;
    c.GetWorldManifold(&wm);
    b2Vec2 normal = platformIsA ? wm.normal : -wm.normal;  // from the platform toward the other body
    float angle = std::atan2(platform.transform.Up().y, platform.transform.Up().x) + e->rotationalOffset * kRad;
    b2Vec2 up(std::cos(angle), std::sin(angle));
    float cosHalfArc = std::cos(std::clamp(e->surfaceArc, 0.0f, 360.0f) * 0.5f * kRad);
    if (b2Dot(normal, up) < cosHalfArc - 1e-4f) return true;
    b2Body* pb = platformIsA ? c.GetFixtureA()->GetBody() : c.GetFixtureB()->GetBody();
    b2Body* ob = platformIsA ? c.GetFixtureB()->GetBody() : c.GetFixtureA()->GetBody();
    b2Vec2 point = wm.points[0];
    b2Vec2 rel = ob->GetLinearVelocityFromWorldPoint(point) - pb->GetLinearVelocityFromWorldPoint(point);
    return b2Dot(rel, up) > 1e-3f;
  }

  void Count(b2Contact& c, Collider2D& fa, Collider2D& fb, bool begin) {
    bool aFirst = fa.GetInstanceID() < fb.GetInstanceID();
    Collider2D& a = aFirst ? fa : fb;
    Collider2D& b = aFirst ? fb : fa;
    PairKey key{a.GetInstanceID(), b.GetInstanceID()};
    if (begin) {
      Pair& p = w_.PairFor(key);
      p.a = &a;
      p.b = &b;
      if (p.touching++ == 0 && !p.reported && !c.GetFixtureA()->IsSensor() && !c.GetFixtureB()->IsSensor()) {
        // Velocities before the solver answers the contact.
        p.enter = w_.Snapshot(c, a);
        p.hasEnter = true;
      }
      p.contact = &c;
    } else if (Pair* found = w_.FindPair(key)) {
      Pair& p = *found;
      if (p.touching > 0) --p.touching;
      if (p.contact == &c) p.contact = nullptr;
    }
  }

  PhysicsWorld2D& w_;
};

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : scene_(scene), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>(*this)) {
  if (Runtime* rt = Runtime::CurrentOrNull()) gravity_ = rt->Statics<Physics2DSettings>().gravity;
  world_->SetGravity(B(gravity_));
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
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

void PhysicsWorld2D::OnSceneUnload() {}

bool PhysicsWorld2D::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
  if (a.attached_ && a.attached_ == b.attached_) return false;
  return !matrix_ || matrix_->Collides(a.gameObject.layer, b.gameObject.layer);
}

void PhysicsWorld2D::Refilter() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// ---- registration ----

void PhysicsWorld2D::Add(Rigidbody2D& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  body.massDirty_ = true;
  bodies_.push_back(&body);
  newBodies_.push_back(&body);
  MarkSubtreeDirty(body);
}

void PhysicsWorld2D::Remove(Rigidbody2D& body) {
  if (body.world_ != this) return;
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
}

void PhysicsWorld2D::Add(Collider2D& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  colliders_.push_back(&c);
  ShapeChanged(c);
}

void PhysicsWorld2D::Remove(Collider2D& c) {
  if (c.world_ != this) return;
  DestroyFixtures(c);
  Forget(c);
  std::erase(colliders_, &c);
  if (c.queued_) std::erase(dirty_, &c);
  c.queued_ = false;
  c.shapeDirty_ = true;
  c.world_ = nullptr;
  c.attached_ = nullptr;
}

void PhysicsWorld2D::ShapeChanged(Collider2D& c) {
  c.shapeDirty_ = true;
  if (c.world_ == this && !c.queued_) {
    c.queued_ = true;
    dirty_.push_back(&c);
  }
}

void PhysicsWorld2D::MarkSubtreeDirty(Rigidbody2D& body) {
  for (Collider2D* c : body.gameObject.GetComponentsInChildren<Collider2D>(true))
    if (c->world_ == this) ShapeChanged(*c);
}

void PhysicsWorld2D::DetachColliders(Rigidbody2D& body) {
  for (Collider2D* c : colliders_)
    if (c->attached_ == &body) {
      DestroyFixtures(*c);
      ShapeChanged(*c);
    }
}

void PhysicsWorld2D::Forget(const Collider2D& c) {
  int64_t id = c.GetInstanceID();
  auto end = std::remove_if(pairs_.begin(), pairs_.end(), [id](const Pair& p) { return p.key.a == id || p.key.b == id; });
  if (end == pairs_.end()) return;
  pairs_.erase(end, pairs_.end());
  pairIndex_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) pairIndex_[pairs_[i].key] = static_cast<uint32_t>(i);
}

PhysicsWorld2D::Pair& PhysicsWorld2D::PairFor(const PairKey& key) {
  auto [it, added] = pairIndex_.try_emplace(key, static_cast<uint32_t>(pairs_.size()));
  if (added) {
    pairs_.emplace_back();
    pairs_.back().key = key;
  }
  return pairs_[it->second];
}

PhysicsWorld2D::Pair* PhysicsWorld2D::FindPair(const PairKey& key) {
  auto it = pairIndex_.find(key);
  return it == pairIndex_.end() ? nullptr : &pairs_[it->second];
}


void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  if (c.body_) {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    if (c.attached_) c.attached_->massDirty_ = true;
  }
  c.fixtures_.clear();
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.body_ = nullptr;
  c.attached_ = nullptr;
}

void PhysicsWorld2D::CreateBody(Rigidbody2D& rb) {
  b2BodyDef def;
  def.type = ToB2(rb.type_);
  Vector3 p = rb.transform.Position();
  Quaternion q = rb.transform.Rotation();
  def.position = b2Vec2(p.x, p.y);
  def.angle = ZAngle(q);
  def.linearVelocity = B(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kRad;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.FreezeRotation();
  def.enabled = rb.simulated_;
  def.allowSleep = rb.sleepingAllowed_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_->CreateBody(&def);
  rb.syncedAngle_ = def.angle;
  rb.syncedPosition_ = p;
  rb.syncedRotation_ = q;
  rb.massDirty_ = true;
}

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  float mass = rb.mass_ > 1e-4f ? rb.mass_ : 1e-4f;
  if (md.mass > 0) {
    float r2 = b2Dot(md.center, md.center);
    float ic = md.I - md.mass * r2;
    md.I = ic * (mass / md.mass) + mass * r2;
    md.mass = mass;
  } else {
    md.mass = mass;
    md.center.SetZero();
    md.I = mass * 0.1f;
  }
  body->SetMassData(&md);
}

void PhysicsWorld2D::BuildCollider(Collider2D& c) {
  c.shapeDirty_ = false;
  DestroyFixtures(c);
  Rigidbody2D* rb = c.gameObject.GetComponentInParent<Rigidbody2D>();
  if (rb && rb->world_ != this) rb = nullptr;
  Vector3 wp = c.transform.Position();
  Quaternion wq = c.transform.Rotation();
  Vector3 ls = c.transform.LossyScale();
  c.builtScale_ = Vector2(ls.x, ls.y);
  c.builtLayer_ = c.gameObject.layer;
  b2Transform rel;
  rel.SetIdentity();
  if (rb) {
    if (!rb->body_) CreateBody(*rb);
    c.attached_ = rb;
    c.body_ = rb->body_;
    if (&rb->gameObject != &c.gameObject) {
      b2Transform bodyXf = c.body_->GetTransform();
      b2Transform colXf(b2Vec2(wp.x, wp.y), b2Rot(ZAngle(wq)));
      rel = b2MulT(bodyXf, colXf);
    }
    c.syncedPosition_ = c.transform.LocalPosition();
    c.syncedRotation_ = c.transform.LocalRotation();
    rb->massDirty_ = true;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = b2Vec2(wp.x, wp.y);
    def.angle = ZAngle(wq);
    c.ownBody_ = world_->CreateBody(&def);
    c.body_ = c.ownBody_;
    c.syncedPosition_ = wp;
    c.syncedRotation_ = wq;
  }
  FixtureSink sink(*c.body_, c, c.builtScale_, rel, c.fixtures_);
  c.BuildShapes(sink);
  if (c.ownBody_)
    WakeAround(c);
  else if (c.body_->GetType() != b2_staticBody)
    c.body_->SetAwake(true);
}

namespace {

class Waker final : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

// A sleeping body would not notice a static collider moved onto it: wake what lies where it now is.
void PhysicsWorld2D::WakeAround(Collider2D& c) {
  Waker waker;
  for (b2Fixture* f : c.fixtures_)
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
}

// ---- the step ----

void PhysicsWorld2D::Sync() {
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    matrix_ = &rt->Statics<LayerCollisionMatrices>().physics2D;
    Vector2 g = rt->Statics<Physics2DSettings>().gravity;
    if (g.x != gravity_.x || g.y != gravity_.y) {
      gravity_ = g;
      world_->SetGravity(B(g));
    }
  }
  // Objects handed to another scene move to its world. Only a change in the scene's object count can mean one left.
  if (scene_.Objects().size() != objectCount_) {
    objectCount_ = scene_.Objects().size();
    for (Rigidbody2D* b : bodies_)
      if (&b->gameObject.GetScene() != &scene_) migrating_.push_back(b);
    for (Collider2D* c : colliders_)
      if (&c->gameObject.GetScene() != &scene_) migratingColliders_.push_back(c);
  }
  if (!migrating_.empty() || !migratingColliders_.empty()) {
    for (Collider2D* c : migratingColliders_) Remove(*c);
    for (Rigidbody2D* b : migrating_) {
      Remove(*b);
      b->gameObject.GetScene().System<PhysicsWorld2D>().Add(*b);
    }
    for (Collider2D* c : migratingColliders_) c->gameObject.GetScene().System<PhysicsWorld2D>().Add(*c);
    migrating_.clear();
    migratingColliders_.clear();
  }

  for (Rigidbody2D* b : newBodies_)
    if (!b->body_) CreateBody(*b);
  newBodies_.clear();

  // Transforms moved by code since the last step are teleports.
  for (Rigidbody2D* b : bodies_) {
    Vector3 p = b->transform.Position();
    Quaternion q = b->transform.Rotation();
    if (!Same(p, b->syncedPosition_) || !Same(q, b->syncedRotation_)) {
      float angle = Same(q, b->syncedRotation_) ? b->body_->GetAngle() : ZAngle(q);
      b->body_->SetTransform(b2Vec2(p.x, p.y), angle);
      b->syncedAngle_ = angle;
      b->body_->SetAwake(true);
      b->syncedPosition_ = p;
      b->syncedRotation_ = q;
    }
  }
  for (Collider2D* c : colliders_) {
    if (c->shapeDirty_) continue;
    Vector3 ls = c->transform.LossyScale();
    if (ls.x != c->builtScale_.x || ls.y != c->builtScale_.y) {
      ShapeChanged(*c);
      continue;
    }
    if (c->builtLayer_ != c->gameObject.layer) {
      c->builtLayer_ = c->gameObject.layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    if (c->ownBody_) {
      Vector3 p = c->transform.Position();
      Quaternion q = c->transform.Rotation();
      if (!Same(p, c->syncedPosition_) || !Same(q, c->syncedRotation_)) {
        c->ownBody_->SetTransform(b2Vec2(p.x, p.y), ZAngle(q));
        c->syncedPosition_ = p;
        c->syncedRotation_ = q;
        WakeAround(*c);
      }
    } else if (c->attached_ && &c->attached_->gameObject != &c->gameObject) {
      // A child collider moved on its body.
      if (!Same(c->transform.LocalPosition(), c->syncedPosition_) ||
          !Same(c->transform.LocalRotation(), c->syncedRotation_))
        ShapeChanged(*c);
    }
  }
  if (!dirty_.empty()) {
    for (size_t i = 0; i < dirty_.size(); ++i) {
      Collider2D* c = dirty_[i];
      c->queued_ = false;
      if (c->world_ == this && c->shapeDirty_) BuildCollider(*c);
    }
    dirty_.clear();
  }
  for (Rigidbody2D* b : bodies_)
    if (b->massDirty_) ApplyMass(*b);
}

void PhysicsWorld2D::Simulate(float dt) {
  Sync();
  if (!(dt > 0)) return;
  lastDt_ = dt;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (rb->pendingForce_.x != 0 || rb->pendingForce_.y != 0) {
      b->ApplyForceToCenter(B(rb->pendingForce_), true);
      rb->pendingForce_ = Vector2();
    }
    if (rb->pendingTorque_ != 0) {
      b->ApplyTorque(rb->pendingTorque_, true);
      rb->pendingTorque_ = 0;
    }
    if (rb->hasPendingMove_ || rb->hasPendingMoveRotation_) {
      // Kinematic moves arrive in this step at the velocity that takes.
      rb->velocity_ = V(b->GetLinearVelocity());
      rb->angularVelocity_ = b->GetAngularVelocity() * kDeg;
      if (rb->hasPendingMove_) b->SetLinearVelocity(B((rb->pendingMove_ - V(b->GetPosition())) / dt));
      if (rb->hasPendingMoveRotation_)
        b->SetAngularVelocity((rb->pendingMoveRotation_ * kRad - b->GetAngle()) / dt);
      b->SetAwake(true);
    }
    if (rb->constraints_ & kFreezePosition2D) {
      b2Vec2 v = b->GetLinearVelocity();
      if (rb->constraints_ & kFreezePositionX2D) v.x = 0;
      if (rb->constraints_ & kFreezePositionY2D) v.y = 0;
      b->SetLinearVelocity(v);
      rb->frozenAt_ = V(b->GetPosition());
    }
  }
  stepping_ = true;
  world_->Step(dt, 8, 3);
  stepping_ = false;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (rb->hasPendingMove_ || rb->hasPendingMoveRotation_) {
      b->SetLinearVelocity(B(rb->velocity_));
      b->SetAngularVelocity(rb->angularVelocity_ * kRad);
      rb->hasPendingMove_ = rb->hasPendingMoveRotation_ = false;
    }
    if (rb->constraints_ & kFreezePosition2D) {
      b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
      if (rb->constraints_ & kFreezePositionX2D) p.x = rb->frozenAt_.x, v.x = 0;
      if (rb->constraints_ & kFreezePositionY2D) p.y = rb->frozenAt_.y, v.y = 0;
      b->SetTransform(p, b->GetAngle());
      b->SetLinearVelocity(v);
    }
    if (b->GetType() == b2_staticBody || !b->IsEnabled() || !b->IsAwake()) continue;
    // Written back to the transform; the read-back is what the next sync compares with.
    b2Vec2 p = b->GetPosition();
    Vector3 cur = rb->transform.Position();
    rb->transform.SetPosition(Vector3(p.x, p.y, cur.z));
    if (float angle = b->GetAngle(); angle != rb->syncedAngle_) {
      rb->syncedAngle_ = angle;
      Quaternion q = rb->transform.Rotation();
      if (q.x == 0 && q.y == 0) {
        // The half angle from the body's own sine and cosine, without more trigonometry.
        b2Rot r = b->GetTransform().q;
        float w = std::sqrt(std::max(0.0f, (1 + r.c) * 0.5f));
        float z = w > 1e-4f ? r.s / (2 * w) : 1.0f;
        rb->transform.SetRotation(Quaternion(0, 0, z, w));
      } else {
        Vector3 e = q.eulerAngles();
        rb->transform.SetRotation(Quaternion::Euler(e.x, e.y, angle * kDeg));
      }
    }
    rb->syncedPosition_ = rb->transform.Position();
    rb->syncedRotation_ = rb->transform.Rotation();
  }
  BuildEvents();
}

PhysicsWorld2D::ContactSnapshot PhysicsWorld2D::Snapshot(b2Contact& c, const Collider2D& a) const {
  ContactSnapshot s;
  b2WorldManifold wm;
  c.GetWorldManifold(&wm);
  int n = std::min<int>(c.GetManifold()->pointCount, 2);
  bool flip = Of(c.GetFixtureA()) != &a;
  b2Body* ba = flip ? c.GetFixtureB()->GetBody() : c.GetFixtureA()->GetBody();
  b2Body* bb = flip ? c.GetFixtureA()->GetBody() : c.GetFixtureB()->GetBody();
  b2Vec2 normal = flip ? -wm.normal : wm.normal;
  s.count = n;
  for (int i = 0; i < n; ++i) {
    s.points[static_cast<size_t>(i)].point = V(wm.points[i]);
    s.points[static_cast<size_t>(i)].normal = V(normal);
    s.points[static_cast<size_t>(i)].separation = wm.separations[i];
  }
  b2Vec2 at = n > 0 ? wm.points[0] : ba->GetWorldCenter();
  s.velocityA = V(ba->GetLinearVelocityFromWorldPoint(at));
  s.velocityB = V(bb->GetLinearVelocityFromWorldPoint(at));
  return s;
}

void PhysicsWorld2D::BuildEvents() {
  events_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& p = pairs_[i];
    const PairKey key = p.key;
    bool now = p.touching > 0;
    bool trigger = p.a->IsTrigger() || p.b->IsTrigger();
    // Pairs nobody listens to keep their state but make no events.
    bool heard = HasListeners(*p.a) || HasListeners(*p.b);
    if (!heard) {
      if (now) {
        p.reported = true;
        p.trigger = trigger;
        p.hasEnter = false;
      } else {
        gone_.push_back(key);
      }
      continue;
    }
    if (p.reported && now && trigger != p.trigger) {
      events_.push_back({key, 0, Kind::Exit, p.trigger, p.a, p.b, {}});
      p.reported = false;
    }
    if (now) {
      Event e{key, 1, p.reported ? Kind::Stay : Kind::Enter, trigger, p.a, p.b, {}};
      if (!trigger) {
        if (!p.reported && p.hasEnter)
          e.data = p.enter;
        else if (p.contact)
          e.data = Snapshot(*p.contact, *p.a);
      }
      p.reported = true;
      p.trigger = trigger;
      p.hasEnter = false;
      events_.push_back(std::move(e));
    } else {
      if (p.reported) events_.push_back({key, 1, Kind::Exit, p.trigger, p.a, p.b, {}});
      gone_.push_back(key);
    }
  }
  // Swap-remove the pairs that ended.
  for (const PairKey& k : gone_) {
    auto it = pairIndex_.find(k);
    uint32_t at = it->second;
    pairIndex_.erase(it);
    if (at + 1 != pairs_.size()) {
      pairs_[at] = pairs_.back();
      pairIndex_[pairs_[at].key] = at;
    }
    pairs_.pop_back();
  }
  gone_.clear();
  // Sorted through small handles rather than moving the events themselves.
  order_.clear();
  for (size_t i = 0; i < events_.size(); ++i)
    order_.push_back({events_[i].key, events_[i].order, static_cast<uint32_t>(i)});
  std::sort(order_.begin(), order_.end(), [](const Order& x, const Order& y) {
    if (x.key.a != y.key.a) return x.key.a < y.key.a;
    if (x.key.b != y.key.b) return x.key.b < y.key.b;
    return x.order < y.order;
  });
}

void PhysicsWorld2D::DispatchContacts() {
  if (events_.empty()) return;
  dispatching_ = true;
  for (const Order& o : order_) Deliver(events_[o.index]);
  events_.clear();
  order_.clear();
  dispatching_ = false;
}

void PhysicsWorld2D::FixedStep(float dt) {
  Simulate(dt);
  DispatchContacts();
}

void PhysicsWorld2D::Deliver(const Event& e) {
  auto here = [this](const Collider2D* c) { return c->IsAlive() && c->world_ == this; };
  if (!here(e.a) || !here(e.b)) return;
  DeliverSide(e, *e.a, *e.b, true);
  if (!here(e.a) || !here(e.b)) return;
  DeliverSide(e, *e.b, *e.a, false);
}

namespace {

// Changes whenever a component is added to or removed from either object.
void ListenerStamp(const Collider2D& c, const GameObject* body, size_t& count, int64_t& last) {
  count = c.gameObject.Components().size();
  last = c.gameObject.Components().back()->GetInstanceID();
  if (body) {
    count = count * 1000003 + body->Components().size();
    last = last * 1000003 + body->Components().back()->GetInstanceID();
  }
}

void CollectListeners(const GameObject& obj, std::vector<Component*>& out) {
  for (const auto& owned : obj.Components()) {
    Component* c = owned.get();
    if (c == &obj.transform || dynamic_cast<Collider2D*>(c) || dynamic_cast<Rigidbody2D*>(c) ||
        dynamic_cast<PlatformEffector2D*>(c))
      continue;
    out.push_back(c);
  }
}

}  // namespace

bool PhysicsWorld2D::HasListeners(Collider2D& own) {
  GameObject* body = nullptr;
  if (Rigidbody2D* rb = own.attached_; rb && &rb->gameObject != &own.gameObject) body = &rb->gameObject;
  size_t count;
  int64_t last;
  ListenerStamp(own, body, count, last);
  if (count != own.listenerCount_ || last != own.listenerLast_) {
    own.listenerCount_ = count;
    own.listenerLast_ = last;
    own.listeners_.clear();
    CollectListeners(own.gameObject, own.listeners_);
    if (body) CollectListeners(*body, own.listeners_);
  }
  return !own.listeners_.empty();
}

void PhysicsWorld2D::DeliverSide(const Event& e, Collider2D& own, Collider2D& other, bool ownIsA) {
  if (!HasListeners(own)) return;
  auto live = [&] { return own.IsAlive() && other.IsAlive() && own.world_ == this && other.world_ == this; };
  Collision2D col(other, own);
  if (!e.trigger) {
    col.relativeVelocity = ownIsA ? e.data.velocityB - e.data.velocityA : e.data.velocityA - e.data.velocityB;
    col.contactCount = e.data.count;
    for (int k = 0; k < e.data.count; ++k) {
      ContactPoint2D cp = e.data.points[static_cast<size_t>(k)];
      if (ownIsA) cp.normal = -cp.normal;
      col.contacts[static_cast<size_t>(k)] = cp;
    }
  }
  // A handler may add components (the list is rebuilt next time); the ones listed stay allocated all frame.
  for (size_t i = 0; i < own.listeners_.size(); ++i) {
    if (!live()) return;
    Component* c = own.listeners_[i];
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    try {
      if (e.trigger) {
        if (e.kind == Kind::Enter) c->OnTriggerEnter2D(other);
        else if (e.kind == Kind::Stay) c->OnTriggerStay2D(other);
        else c->OnTriggerExit2D(other);
      } else {
        if (e.kind == Kind::Enter) c->OnCollisionEnter2D(col);
        else if (e.kind == Kind::Stay) c->OnCollisionStay2D(col);
        else c->OnCollisionExit2D(col);
      }
    } catch (...) {
      const char* where = e.trigger ? "OnTrigger2D" : "OnCollision2D";
      if (Runtime* rt = Runtime::CurrentOrNull()) rt->ReportFailure(where, std::current_exception());
    }
  }
}

// ---- queries ----

namespace {

class RayCollector final : public b2RayCastCallback {
 public:
  RayCollector(int mask, bool triggers, std::vector<RaycastHit2D>& out, float length)
      : mask_(mask), triggers_(triggers), out_(out), length_(length) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = Of(f);
    if (!LayerMask(mask_).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers_)) return -1;
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = V(point);
    h.normal = V(normal);
    h.distance = fraction * length_;
    out_.push_back(std::move(h));
    return 1;
  }

 private:
  int mask_;
  bool triggers_;
  std::vector<RaycastHit2D>& out_;
  float length_;
};

class AabbCollector final : public b2QueryCallback {
 public:
  explicit AabbCollector(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    out_.push_back(f);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

void SortUnique(std::vector<Collider2D*>& out) {
  std::sort(out.begin(), out.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->GetInstanceID() < y->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

void PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask, bool triggers, std::vector<Collider2D*>& out) {
  Sync();
  std::vector<b2Fixture*>& found = queryFixtures_;
  found.clear();
  AabbCollector collect(found);
  b2AABB box;
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  world_->QueryAABB(&collect, box);
  for (b2Fixture* f : found) {
    Collider2D* c = Of(f);
    if (!LayerMask(layerMask).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers)) continue;
    if (f->TestPoint(B(point))) out.push_back(c);
  }
  SortUnique(out);
}

void PhysicsWorld2D::OverlapShape(const b2Shape& shape, Vector2 position, float angleRadians, int layerMask,
                                  bool triggers, std::vector<Collider2D*>& out) {
  Sync();
  b2Transform xf(B(position), b2Rot(angleRadians));
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  std::vector<b2Fixture*>& found = queryFixtures_;
  found.clear();
  AabbCollector collect(found);
  world_->QueryAABB(&collect, box);
  for (b2Fixture* f : found) {
    Collider2D* c = Of(f);
    if (!LayerMask(layerMask).Contains(c->gameObject.layer) || (c->IsTrigger() && !triggers)) continue;
    if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
  }
  SortUnique(out);
}

void PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, bool triggers,
                                std::vector<RaycastHit2D>& out) {
  Sync();
  Vector2 d = direction.normalized();
  if (d.sqrMagnitude() == 0 || !(distance >= 0)) return;
  float length = std::min(distance, 1e6f);
  size_t first = out.size();
  // Starting inside a collider is a hit right at the origin.
  std::vector<Collider2D*>& inside = queryInside_;
  inside.clear();
  OverlapPoint(origin, layerMask, triggers, inside);
  for (Collider2D* c : inside) {
    RaycastHit2D h;
    h.collider = Ref<Collider2D>(c);
    h.point = origin;
    h.normal = -d;
    out.push_back(std::move(h));
  }
  if (length > 0) {
    RayCollector collect(layerMask, triggers, out, length);
    world_->RayCast(&collect, B(origin), B(origin + d * length));
  }
  for (size_t i = first; i < out.size(); ++i) out[i].fraction = length > 0 ? out[i].distance / length : 0;
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.RawUnchecked()->GetInstanceID() < y.collider.RawUnchecked()->GetInstanceID();
  });
  // One hit per collider: its nearest.
  std::vector<const Collider2D*>& seen = querySeen_;
  seen.clear();
  size_t w = first;
  for (size_t i = first; i < out.size(); ++i) {
    const Collider2D* c = out[i].collider.RawUnchecked();
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    if (w != i) out[w] = std::move(out[i]);
    ++w;
  }
  out.resize(w);
}

}  // namespace engine
