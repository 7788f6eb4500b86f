// The 3D world's contacts: the step's touching pairs as the library leaves them before solving, thin triggers that
// continuous bodies passed, and the events they make.
#include <algorithm>

#include "engine/physics3d/physics_world_3d_impl.h"
#include "engine/physics_common/contact_delivery.h"

namespace engine {

using namespace bullet_convert;

namespace {

float Combine(float a, float b, PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

PhysicMaterialCombine Stronger(PhysicMaterialCombine a, PhysicMaterialCombine b) { return a > b ? a : b; }

// Several manifolds of one pair (compound bodies) add their points to the first one's.
void Merge(PhysicsWorld3D::Impl::Snapshot& into, const PhysicsWorld3D::Impl::Snapshot& more) {
  for (int k = 0; k < more.count && into.count < Collision::kMaxContacts; ++k)
    into.points[static_cast<size_t>(into.count++)] = more.points[static_cast<size_t>(k)];
}

}  // namespace

struct PhysicsWorld3D::ContactSide {
  using World = PhysicsWorld3D;
  using Collider = engine::Collider;
  using Collision = engine::Collision;
  using Snapshot = Impl::Snapshot;
  static constexpr const char* kTriggerWhere = "OnTrigger";
  static constexpr const char* kCollisionWhere = "OnCollision";

  static bool InWorld(const Collider& c, const PhysicsWorld3D& w) { return c.world_ == &w; }
  static bool IsPhysics(const Component& c) {
    return dynamic_cast<const Collider*>(&c) || dynamic_cast<const Rigidbody*>(&c);
  }
  static const GameObject* BodyObject(const Collider& c) {
    const Rigidbody* rb = c.attached_;
    return rb && &rb->gameObject != &c.gameObject ? &rb->gameObject : nullptr;
  }
  static bool HasListeners(const World& w, Collider& c) {
    return c.listeners_.Refresh(c.gameObject, BodyObject(c), IsPhysics, w.impl_->builds);
  }
  static bool Heard(const World& w, Collider& c) {
    return c.listeners_.RefreshQuiet(c.gameObject, BodyObject(c), IsPhysics, w.impl_->builds);
  }
  static const RecycledVector<Component*>& Listeners(const Collider& c) { return c.listeners_.List(); }
  static void OnTrigger(Component& c, ContactKind kind, Collider& other) {
    if (kind == ContactKind::Enter) c.OnTriggerEnter(other);
    else if (kind == ContactKind::Stay) c.OnTriggerStay(other);
    else c.OnTriggerExit(other);
  }
  static void OnCollision(Component& c, ContactKind kind, Collision& col) {
    if (kind == ContactKind::Enter) c.OnCollisionEnter(col);
    else if (kind == ContactKind::Stay) c.OnCollisionStay(col);
    else c.OnCollisionExit(col);
  }
};

void PhysicsWorld3D::Impl::Touched(Collider& x, Collider& y, bool trigger, const Snapshot& s) {
  Pairs::Pair& p = pairs.Touch(x, y);
  p.isTrigger = trigger;
  if (p.touching++ == 0) {
    p.data = s;
    p.hasData = true;
  } else {
    Merge(p.data, s);
  }
}

void PhysicsWorld3D::Impl::Record() {
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    if (!Interacts(o0, o1)) {
      m->clearManifold();  // left over from before the pair was filtered out
      continue;
    }
    const btManifoldPoint& first = m->getContactPoint(0);
    Collider* c0 = ColliderAt(o0, first.m_index0);
    Collider* c1 = ColliderAt(o1, first.m_index1);
    if (!c0 || !c1) continue;
    bool trigger = c0->isTrigger_ || c1->isTrigger_;
    const PhysicMaterial& m0 = c0->material_;
    const PhysicMaterial& m1 = c1->material_;
    float friction = Combine(m0.dynamicFriction, m1.dynamicFriction, Stronger(m0.frictionCombine, m1.frictionCombine));
    float bounce = Combine(m0.bounciness, m1.bounciness, Stronger(m0.bounceCombine, m1.bounceCombine));
    bool aIs0 = c0->GetInstanceID() < c1->GetInstanceID();
    Snapshot s;
    // A solid contact counts while the surfaces are within a hair; a trigger only while they overlap.
    float within = trigger ? 0.0f : 0.01f;
    btVector3 rel(0, 0, 0);
    bool haveRel = false;
    for (int k = 0; k < np; ++k) {
      btManifoldPoint& cp = m->getContactPoint(k);
      cp.m_combinedFriction = friction;
      cp.m_combinedRestitution = bounce;
      float reach = within;
      if (cp.getDistance() > 0 && dt > 0 && (bounce > 0 || !trigger)) {
        if (!haveRel) {
          rel = B(VelocityAt(o0, cp.getPositionWorldOnB()) - VelocityAt(o1, cp.getPositionWorldOnB()));
          haveRel = true;
        }
        float approach = -rel.dot(cp.m_normalWorldOnB);
        // The solver takes the gap still to close off the rebound; put it back so the bounce is the material's.
        if (bounce > 0 && approach > bounceThreshold)
          cp.m_combinedRestitution = bounce + cp.getDistance() / (dt * approach);
        // A continuous body's predicted contact closes within this step: it is a hit even though the solver
        // turns the body back before the two surfaces ever sit within a hair of each other.
        if (!trigger && approach > 0) reach = within + approach * dt;
      }
      if (cp.getDistance() >= reach || s.count >= Collision::kMaxContacts) continue;
      if (s.count == 0) {
        const btVector3& at = cp.getPositionWorldOnB();
        s.velocityA = VelocityAt(aIs0 ? o0 : o1, at);
        s.velocityB = VelocityAt(aIs0 ? o1 : o0, at);
      }
      ContactPoint& out = s.points[static_cast<size_t>(s.count++)];
      out.point = V(cp.getPositionWorldOnB());
      // The library's normal points from body 1 toward body 0.
      out.normal = aIs0 ? -V(cp.m_normalWorldOnB) : V(cp.m_normalWorldOnB);
      out.separation = cp.getDistance();
    }
    if (s.count > 0) Touched(*c0, *c1, trigger, s);
  }
}

namespace {

// A continuous body passes thin triggers between two steps: sweeping it from where it was to where it is finds the
// triggers on the way.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
  SweepCallback(const PhysicsWorld3D::Impl& impl, const btCollisionObject& self,
                RecycledVector<const btCollisionObject*>& hits)
      : impl_(impl), self_(self), hits_(hits) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != &self_ && !o->hasContactResponse() && impl_.MayPair(self_, *o) && impl_.Interacts(self_, *o);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    hits_.push_back(r.m_hitCollisionObject);
    return m_closestHitFraction;  // keep going: every trigger on the way
  }
  const PhysicsWorld3D::Impl& impl_;
  const btCollisionObject& self_;
  RecycledVector<const btCollisionObject*>& hits_;
};

}  // namespace

// The triggers a continuous body passed count as touched in this step.
void PhysicsWorld3D::Impl::SweepTriggers() {
  for (const Swept& s : swept) {
    btRigidBody& b = *s.body->body_;
    const btTransform& to = b.getWorldTransform();
    if ((to.getOrigin() - s.from.getOrigin()).length2() < 1e-8f) continue;
    sweepHits.clear();
    SweepCallback cb(*this, b, sweepHits);
    world.convexSweepTest(static_cast<const btConvexShape*>(b.getCollisionShape()), s.from, to, cb, 0);
    Collider* self = s.body->parts_[0];
    for (const btCollisionObject* o : sweepHits) {
      Collider* other = ColliderAt(*o, 0);
      if (!other) continue;
      Pairs::Pair& p = pairs.Touch(*self, *other);
      if (p.touching == 0) {
        p.touching = 1;
        p.isTrigger = true;
        p.hasData = false;
      }
    }
  }
}

void PhysicsWorld3D::Impl::BuildEvents() {
  ++builds;
  bool anyHeard = std::any_of(owner.colliders_.begin(), owner.colliders_.end(),
                              [this](Collider* c) { return ContactSide::Heard(owner, *c); });
  pairs.Build([this](Collider& c) { return ContactSide::Heard(owner, c); },
              [](Pairs::Pair& p, ContactKind) {
                if (!p.hasData) p.data = Snapshot{};
              },
              true, anyHeard);
}

void PhysicsWorld3D::DispatchContacts() {
  impl_->pairs.Dispatch([this](const Ref<Collider>& a, const Ref<Collider>& b, ContactKind kind, bool trigger,
                                const Impl::Snapshot& data) {
    ContactDelivery<ContactSide>::Deliver(*this, a, b, kind, trigger, data);
  });
}

}  // namespace engine
