// The 3D world's ray, sweep and overlap queries. Each syncs first, so that it sees the transforms as they are now.
#include "engine/physics3d/physics_world_3d_impl.h"

namespace engine {

using namespace bullet_convert;

namespace {

// A null collider is refused here, so the collectors can pass on whatever ColliderAt returns
// without a check of their own.
bool Accept(const Collider* c, int mask, bool triggers) {
  return c && LayerMask(mask).Contains(c->gameObject.layer) && (triggers || !c->IsTrigger());
}

// Before the narrow phase: an object none of whose colliders could be accepted is not tested at all.
bool MayAccept(const btBroadphaseProxy* proxy, int mask, bool triggers) {
  // This is only a coarse test: one acceptable collider lets the whole object through, so each
  // collector runs Accept again on the collider that was really hit.
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return PhysicsWorld3D::Impl::AnyCollider(*o, [&](const Collider* c) { return Accept(c, mask, triggers); });
}

// The field is read as a child number only for a compound. On any other shape it may hold
// something else, such as a mesh triangle, so a lone shape counts as child 0, matching the
// childIndex_ that a body's lone part gets.
int ChildOf(const btCollisionObject& o, const btCollisionWorld::LocalShapeInfo* info) {
  return info && o.getCollisionShape()->isCompound() ? info->m_triangleIndex : 0;
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
  RayCollector(btVector3 from, btVector3 to, float length, int mask, bool triggers, bool closestOnly,
               std::vector<RaycastHit>& out)
      : from_(from), to_(to), length_(length), mask_(mask), triggers_(triggers), closestOnly_(closestOnly), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return RayResultCallback::needsCollision(proxy) && MayAccept(proxy, mask_, triggers_);
  }
  // Bullet drops hits beyond m_closestHitFraction. Left at its initial 1, it lets hits along the
  // whole ray be reported; with closestOnly_ it shrinks at each accepted hit. Even then out_ may
  // receive several entries, since a farther object can be tested before a nearer one.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject& o = *r.m_collisionObject;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, ChildOf(o, r.m_localShapeInfo));
    // Returning the fraction unchanged makes a refused collider transparent: it neither ends the
    // ray nor hides what lies behind it.
    if (!Accept(c, mask_, triggers_)) return m_closestHitFraction;
    RaycastHit h;
    h.collider = Ref<Collider>(c);
    h.point = V(from_.lerp(to_, r.m_hitFraction));
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = V(n.normalized());
    // The fraction runs from 0 to 1 over the clamped ray, so 0.25 on a ray of length 40 gives a
    // distance of 10.
    h.distance = r.m_hitFraction * length_;
    out_.push_back(std::move(h));
    m_collisionObject = &o;
    if (closestOnly_) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  btVector3 from_, to_;
  float length_;
  int mask_;
  bool triggers_, closestOnly_;
  std::vector<RaycastHit>& out_;
};

// Keeps a single best hit, where RayCollector gathers a list. The sweep found something exactly
// when best.collider is set.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  SweepCollector(float length, int mask, bool triggers) : length_(length), mask_(mask), triggers_(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ConvexResultCallback::needsCollision(proxy) && MayAccept(proxy, mask_, triggers_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btCollisionObject& o = *r.m_hitCollisionObject;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, ChildOf(o, r.m_localShapeInfo));
    if (!Accept(c, mask_, triggers_)) return m_closestHitFraction;
    // At equal fractions the collider with the lower instance ID stays, so a tie does not depend
    // on the order in which objects are visited. The first hit has no rival and passes even at
    // fraction 1.
    if (r.m_hitFraction > m_closestHitFraction ||
        (best.collider && r.m_hitFraction == m_closestHitFraction &&
         best.collider.RawUnchecked()->GetInstanceID() < c->GetInstanceID()))
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    best.collider = Ref<Collider>(c);
    best.point = V(r.m_hitPointLocal);
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    best.normal = V(n.normalized());
    best.distance = r.m_hitFraction * length_;
    return m_closestHitFraction;
  }
  float length_;
  int mask_;
  bool triggers_;
  RaycastHit best;
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject& self, int mask, bool triggers, std::vector<Collider*>& out)
      : self_(self), mask_(mask), triggers_(triggers), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return ContactResultCallback::needsCollision(proxy) && MayAccept(proxy, mask_, triggers_);
  }
  // Called once for each contact point, so a collider touching the probe at several points is
  // appended several times; nothing here removes the duplicates.
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet may pass the probe as either of the two objects, so the other one and its child index
    // must be picked together.
    bool first = w0->getCollisionObject() == &self_;
    const btCollisionObject& o = *(first ? w1 : w0)->getCollisionObject();
    int index = first ? index1 : index0;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, o.getCollisionShape()->isCompound() ? index : 0);
    // Bullet also reports points where the shapes are merely near each other, with a positive
    // distance. Only touching or penetrating points count as overlap.
    if (Accept(c, mask_, triggers_) && cp.getDistance() <= 0) out_.push_back(c);
    return 0;
  }
  const btCollisionObject& self_;
  int mask_;
  bool triggers_;
  std::vector<Collider*>& out_;
};

}  // namespace

// Hits are appended to out in the order Bullet finds them; out is neither cleared nor sorted.
void PhysicsWorld3D::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool triggers,
                                bool closestOnly, std::vector<RaycastHit>& out) {
  Sync();
  Vector3 d = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones.
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return;
  // The cap keeps the end point finite: an infinite maxDistance becomes 100000, and a hit at
  // fraction 0.001 is then 100 away.
  float length = std::min(maxDistance, 1e5f);
  btVector3 from = B(origin), to = B(origin + d * length);
  RayCollector collect(from, to, length, layerMask, triggers, closestOnly, out);
  impl_->world.rayTest(from, to, collect);
}

// The shape keeps the identity rotation from start to end, so it only slides. The caller's hit is
// written only when the result is true.
bool PhysicsWorld3D::ConvexCast(const btConvexShape& shape, Vector3 from, Vector3 direction, float maxDistance,
                                int layerMask, bool triggers, RaycastHit& hit) {
  Sync();
  Vector3 d = direction.normalized();
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  float length = std::min(maxDistance, 1e5f);
  SweepCollector collect(length, layerMask, triggers);
  btTransform a = Pose(from, Quaternion::identity()), b = Pose(from + d * length, Quaternion::identity());
  impl_->world.convexSweepTest(&shape, a, b, collect, 0);
  if (!collect.best.collider) return false;
  hit = collect.best;
  return true;
}

void PhysicsWorld3D::Overlap(btCollisionShape& shape, Vector3 position, Quaternion rotation, int layerMask,
                             bool triggers, std::vector<Collider*>& out) {
  Sync();
  // The probe lives only for this call and is never added to the world. It borrows the shape,
  // which stays the caller's.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(Pose(position, rotation));
  OverlapCollector collect(probe, layerMask, triggers, out);
  impl_->world.contactTest(&probe, collect);
}

}  // namespace engine
