// The 2D world's sync and step: shapes and bodies built from the components, transforms moved by code synced in,
// the library stepped and dynamic bodies written back.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics2d/box2d_convert.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_2d_settings.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/physics2d/shape_2d_sink.h"

namespace engine {

using namespace box2d_convert;

namespace {

// Maps the component's body type to Box2D's; a value outside the enum ends at the last return and
// counts as dynamic.
b2BodyType ToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Exact comparison: the synced values were read from the transform, so an untouched pose matches
// bit for bit and the smallest move by code counts as a move.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// Places a collider's shapes on its body: scale, then the collider's pose relative to the body.
class FixtureSink final : public detail::Shape2DSink {
 public:
  // Binds one body and one collider for a single build; each fixture made is appended to `out`,
  // the collider's own list, which DestroyFixtures later walks.
  FixtureSink(b2Body& body, Collider2D& owner, Vector2 scale, b2Transform rel, RecycledVector<b2Fixture*>& out)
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
    // The cross products add up to twice the signed area. This catches slivers lying diagonally,
    // which pass the box test: (0,0), (1,1), (2,2) spans a 2 by 2 box but sums to 0. The absolute
    // value is taken because either winding may arrive and a negative scale on one axis flips it;
    // b2PolygonShape::Set builds its own hull, so order does not matter after this.
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) area += b2Cross(pts[j], pts[i]);
    if (std::fabs(area) < 16 * b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape shape;
    shape.Set(pts, static_cast<int32>(points.size()));
    Add(shape);
  }
  void Circle(Vector2 centre, float radius) override {
    // Box2D circles cannot become ellipses, so the larger axis scale wins: radius 0.5 under scale
    // (2, -3) gives 1.5.
    float r = radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
    // Written as a negated comparison so that a NaN radius is dropped along with the tiny ones.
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
  // Scale comes first, in the collider's own axes, then the turn and shift of rel_; the other
  // order would stretch along the body's axes.
  b2Vec2 Place(Vector2 p) const { return b2Mul(rel_, b2Vec2(p.x * scale_.x, p.y * scale_.y)); }
  // Friction, restitution and the trigger flag are copied into the fixture at creation.
  // CreateFixture clones the shape, so the callers' local shapes may go out of scope. Density 1
  // only gives the fixtures their mass relative to each other, since ApplyMass scales the total to
  // the rigidbody's mass. The user data leads from a fixture back to its collider.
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
  RecycledVector<b2Fixture*>& out_;
};

}  // namespace

// Returns the collider to its unbuilt state, and does no harm on one that was never built. The
// body in c.body_ must still be alive, because the fixtures are destroyed through it, and this
// comes before the collider's own body goes, as DestroyBody would free them too.
void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  if (c.body_) {
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    // Box2D recomputes a body's mass from the remaining fixtures when one is destroyed, which
    // overwrites what ApplyMass set; the flag has it set again.
    if (c.attached_) c.attached_->massDirty_ = true;
  }
  c.fixtures_.clear();
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.body_ = nullptr;
  c.attached_ = nullptr;
}

// Starts the Box2D body from the transform's pose and the values the component kept while it had
// none. The user data leads back to the rigidbody.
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
  // The pose just used is recorded as already synced, so ReadMovedPoses does not take it for a
  // teleport. Mass is left to ApplyMass, as no fixtures exist yet.
  rb.syncedAngle_ = def.angle;
  rb.syncedPosition_ = p;
  rb.syncedRotation_ = q;
  rb.syncedAt_ = syncTick_;
  rb.massDirty_ = true;
}

// Gives a dynamic body exactly the component's mass while the fixtures decide its centre and how
// the mass is spread. ResetMassData must run first, so that the scaling starts from the fixtures
// and not from an earlier result.
void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
  rb.massDirty_ = false;
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  // The floor keeps zero and negative masses tiny but positive; Box2D would turn them into 1.
  float mass = rb.mass_ > 1e-4f ? rb.mass_ : 1e-4f;
  if (md.mass > 0) {
    // Box2D gives inertia about the body's origin, so the part due to the centre's offset is taken
    // off, the rest scaled, and the offset part added back for the new mass. A 2 by 1 box centred
    // at (3, 0) has mass 2 and I = 18.833; less 2 * 9 that is 0.833. For mass 1 it becomes 0.417 +
    // 9 = 9.417.
    float r2 = b2Dot(md.center, md.center);
    float ic = md.I - md.mass * r2;
    md.I = ic * (mass / md.mass) + mass * r2;
    md.mass = mass;
  } else {
    // Without mass from fixtures, the body gets its mass at its origin and a nonzero inertia, so
    // torques can still turn it.
    md.mass = mass;
    md.center.SetZero();
    md.I = mass * 0.1f;
  }
  body->SetMassData(&md);
}

// Rebuilds a collider from nothing: old fixtures go, then it attaches to the nearest rigidbody at
// or above its object, or gets a static body of its own. Scale is baked into the fixtures, which
// is why builtScale_ is kept for ReadMovedPoses to compare.
void PhysicsWorld2D::BuildCollider(Collider2D& c) {
  c.shapeDirty_ = false;
  DestroyFixtures(c);
  Rigidbody2D* rb = c.gameObject.GetComponentInParent<Rigidbody2D>();
  // A rigidbody outside this world, for example a disabled one, cannot carry the collider, which
  // is then built as static.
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
      // The collider's pose seen from the body: inverse body transform times collider transform.
      // With the body at (2, 0) turned 90 degrees and the collider at (2, 1), the offset (0, 1)
      // becomes (1, 0) in body space. On the body's own object the identity is enough.
      rel = b2MulT(bodyXf, colXf);
    }
    // Attached colliders record their local pose, free ones their world pose; ReadMovedPoses must
    // compare the same kind in each case.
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
  c.syncedAt_ = syncTick_;
  FixtureSink sink(*c.body_, c, c.builtScale_, rel, c.fixtures_);
  c.BuildShapes(sink);
  // New fixtures on a static body wake nothing by themselves, so sleepers nearby are woken by
  // hand; otherwise the body that received the fixtures is woken.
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
    // True continues the query; false would end it at the first fixture found.
    return true;
  }
};

// b2Fixture keeps its broadphase proxies to itself; a member pointer named through a subclass reaches them.
struct FixtureProxies : b2Fixture {
  static constexpr b2FixtureProxy* b2Fixture::*kList = &FixtureProxies::m_proxies;
  static constexpr int32 b2Fixture::*kCount = &FixtureProxies::m_proxyCount;
};

// Whether any of the body's broadphase boxes overlaps one of the collider's boxes: what a broadphase query finds.
bool Touches(const b2Body& body, const RecycledVector<b2Fixture*>& fixtures, const b2BroadPhase& broadPhase) {
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    const b2FixtureProxy* proxies = f->*FixtureProxies::kList;
    for (int32 i = 0; i < f->*FixtureProxies::kCount; ++i) {
      const b2AABB& box = broadPhase.GetFatAABB(proxies[i].proxyId);
      for (const b2Fixture* q : fixtures)
        for (int32 k = 0; k < q->GetShape()->GetChildCount(); ++k)
          if (b2TestOverlap(box, q->GetAABB(k))) return true;
    }
  }
  return false;
}

}  // namespace

// A sleeping body would not notice a static collider moved onto it: wake what lies where it now is.
void PhysicsWorld2D::WakeAround(Collider2D& c) {
  // Both branches wake the same bodies; the count only picks the cheaper one. GetAABB needs
  // fixtures with live proxies, which holds for an enabled static body.
  if (bodies_.size() > kFewBodies) {
    Waker waker;
    for (b2Fixture* f : c.fixtures_)
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, f->GetAABB(i));
    return;
  }
  // Testing each body's broadphase boxes wakes the same bodies as querying the tree, for less with few bodies.
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  for (Rigidbody2D* rb : bodies_)
    if (b2Body* b = rb->body_; b && b->GetType() != b2_staticBody && Touches(*b, c.fixtures_, broadPhase))
      b->SetAwake(true);
}

// A layer change leaves the shapes alone; Refilter only makes Box2D decide anew which contacts the
// fixtures may have.
void PhysicsWorld2D::RefilterOnLayerChange(Collider2D& c) {
  if (c.builtLayer_ == c.gameObject.layer) return;
  c.builtLayer_ = c.gameObject.layer;
  for (b2Fixture* f : c.fixtures_) f->Refilter();
}

// Carries poses from transforms to Box2D. The change tick is a cheap first test, and the
// comparison with the synced pose then tells real moves from rewrites of the same value. Each
// rigidbody here must already have its Box2D body.
void PhysicsWorld2D::ReadMovedPoses() {
  // Transforms moved by code since the last step are teleports.
  for (Rigidbody2D* b : bodies_) {
    if (!b->transform.ChangedSince(b->syncedAt_)) continue;
    b->syncedAt_ = syncTick_;
    Vector3 p = b->transform.Position();
    Quaternion q = b->transform.Rotation();
    if (!Same(p, b->syncedPosition_) || !Same(q, b->syncedRotation_)) {
      // A quaternion does not count full turns, but Box2D's angle does. A body that was only
      // shifted therefore keeps its own angle; deriving it from the rotation could turn 450
      // degrees into 90.
      float angle = Same(q, b->syncedRotation_) ? b->body_->GetAngle() : ZAngle(q);
      b->body_->SetTransform(b2Vec2(p.x, p.y), angle);
      b->syncedAngle_ = angle;
      b->body_->SetAwake(true);
      b->syncedPosition_ = p;
      b->syncedRotation_ = q;
    }
  }
  for (Collider2D* c : colliders_) {
    // A dirty collider is rebuilt later in the same Sync, which reads its pose, scale and layer
    // afresh.
    if (c->shapeDirty_) continue;
    const bool moved = c->transform.ChangedSince(c->syncedAt_);
    if (moved) {
      Vector3 ls = c->transform.LossyScale();
      if (ls.x != c->builtScale_.x || ls.y != c->builtScale_.y) {
        ShapeChanged(*c);
        continue;
      }
    }
    RefilterOnLayerChange(*c);
    if (!moved) continue;
    c->syncedAt_ = syncTick_;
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
}

// The order matters. Bodies are created first because ReadMovedPoses uses them without a null
// test. Moved poses go in before colliders are built, since BuildCollider measures a child's
// offset against the body's current transform. Masses come last, when the fixtures they are scaled
// from exist.
void PhysicsWorld2D::Sync() {
  syncTick_ = Transform::TakeChangeTick();
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    matrix_ = &rt->Statics<LayerCollisionMatrices>().physics2D;
    Vector2 g = rt->Statics<Physics2DSettings>().gravity;
    if (g.x != gravity_.x || g.y != gravity_.y) {
      gravity_ = g;
      world_->SetGravity(B(g));
    }
  }
  for (Rigidbody2D* b : newBodies_)
    if (!b->body_) CreateBody(*b);
  newBodies_.clear();

  // While no watched transform was written since the poses were last looked at, only the layers can have changed.
  if (Transform::StampCount() != stampsSeen_) {
    stampsSeen_ = Transform::StampCount();
    ReadMovedPoses();
  } else {
    for (Collider2D* c : colliders_)
      if (!c->shapeDirty_) RefilterOnLayerChange(*c);
  }
  if (!dirty_.empty()) {
    // Indexing with a fresh size each round stays valid if a build appends to the list. Entries
    // for colliders that left this world or were already rebuilt are skipped, but they are still
    // dereferenced, so a queued collider must be alive.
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

// Syncs, feeds pending forces and moves to the bodies, steps, then writes the results back. A
// zero, negative or NaN dt still syncs but leaves everything pending for the next real step.
void PhysicsWorld2D::Simulate(float dt) {
  Sync();
  if (!(dt > 0)) return;
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // These forces were added before the body existed; clearing them keeps them to one step.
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
    // Comes after the kinematic move so that a frozen axis wins over it. The position is
    // remembered as well, because gravity, forces and contacts can still push the body during the
    // step.
    if (rb->constraints_ & kFreezePosition2D) {
      b2Vec2 v = b->GetLinearVelocity();
      if (rb->constraints_ & kFreezePositionX2D) v.x = 0;
      if (rb->constraints_ & kFreezePositionY2D) v.y = 0;
      b->SetLinearVelocity(v);
      rb->frozenAt_ = V(b->GetPosition());
    }
  }
  world_->Step(dt, 8, 3);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (rb->hasPendingMove_ || rb->hasPendingMoveRotation_) {
      b->SetLinearVelocity(B(rb->velocity_));
      b->SetAngularVelocity(rb->angularVelocity_ * kRad);
      rb->hasPendingMove_ = rb->hasPendingMoveRotation_ = false;
    }
    // The second half of the freeze puts frozen axes back where they were. It follows the velocity
    // restore above, which could otherwise bring back speed on a frozen axis.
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
    // The rotation is rewritten only when the angle changed, which spares bodies that just slide
    // the trigonometry and the transform write.
    if (float angle = b->GetAngle(); angle != rb->syncedAngle_) {
      rb->syncedAngle_ = angle;
      Quaternion q = rb->transform.Rotation();
      if (q.x == 0 && q.y == 0) {
        // The half angle from the body's own sine and cosine, without more trigonometry.
        b2Rot r = b->GetTransform().q;
        // With w = cos(a/2) and z = sin(a/2): at 90 degrees c = 0 and s = 1, so both are 0.707.
        // Near 180 degrees w approaches 0 and the division fails, so z is set to 1. The max guards
        // the root against a cosine rounded just below -1.
        float w = std::sqrt(std::max(0.0f, (1 + r.c) * 0.5f));
        float z = w > 1e-4f ? r.s / (2 * w) : 1.0f;
        rb->transform.SetRotation(Quaternion(0, 0, z, w));
      } else {
        // A transform tilted out of the plane keeps its x and y angles; only z follows the body.
        Vector3 e = q.eulerAngles();
        rb->transform.SetRotation(Quaternion::Euler(e.x, e.y, angle * kDeg));
      }
      rb->syncedRotation_ = rb->transform.Rotation();
    }
    // An unturned body keeps the rotation the sync compared: nothing but this write-back ran since.
    rb->syncedPosition_ = rb->transform.Position();
    rb->syncedAt_ = Transform::ChangeTick();
  }
  Transform::TakeChangeTick();
  // What the write-back stamped needs no sync: the bodies know their poses, and the colliders riding them have
  // nothing to update but their own stamps.
  stampsSeen_ = Transform::StampCount();
  BuildEvents();
}

}  // namespace engine
