#pragma once
// The library side of a 3D world, shared by the files that make up PhysicsWorld3D; nothing else includes it.
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <span>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/physics_settings.h"
#include "engine/physics3d/physics_world_3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics_common/contact_pairs.h"
#include "engine/physics_common/contact_snapshot.h"
#include "engine/physics_common/pair_key.h"

namespace engine {

struct PhysicsWorld3D::Impl {
  using Snapshot = ContactSnapshot<Vector3, ContactPoint, Collision::kMaxContacts>;
  using Pairs = ContactPairs<Collider, Snapshot>;
  // What a library object stands for.
  enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

  class Dispatcher final : public btCollisionDispatcher {
   public:
    Dispatcher(btCollisionConfiguration* config, Impl& impl) : btCollisionDispatcher(config), impl_(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
      return btCollisionDispatcher::needsCollision(a, b) && impl_.Interacts(*a, *b);
    }
    // A trigger only asks whether a sphere and a box overlap: the library's exact sphere-box test answers that
    // for a fraction of the general convex test, which pays for a penetration search every step that a ball
    // spends inside a trigger. Whether an object is a trigger stays fixed for its life.
    btCollisionAlgorithm* findAlgorithm(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                        btPersistentManifold* shared, ebtDispatcherQueryType type) override {
      if (type == BT_CONTACT_POINT_ALGORITHMS &&
          (!a->getCollisionObject()->hasContactResponse() || !b->getCollisionObject()->hasContactResponse())) {
        const int ta = a->getCollisionShape()->getShapeType(), tb = b->getCollisionShape()->getShapeType();
        btCollisionAlgorithmCreateFunc* make = nullptr;
        if (ta == SPHERE_SHAPE_PROXYTYPE && tb == BOX_SHAPE_PROXYTYPE) make = &sphereBox_;
        if (ta == BOX_SHAPE_PROXYTYPE && tb == SPHERE_SHAPE_PROXYTYPE) make = &boxSphere_;
        if (make) {
          btCollisionAlgorithmConstructionInfo info;
          info.m_dispatcher1 = this;
          info.m_manifold = shared;
          return make->CreateCollisionAlgorithm(info, a, b);
        }
      }
      return btCollisionDispatcher::findAlgorithm(a, b, shared, type);
    }

   private:
    struct BoxSphere : btSphereBoxCollisionAlgorithm::CreateFunc {
      BoxSphere() { m_swapped = true; }
    };
    Impl& impl_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
    BoxSphere boxSphere_;
  };

  class PairFilter final : public btOverlapFilterCallback {
   public:
    explicit PairFilter(Impl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
          !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
      return impl_.MayPair(*static_cast<const btCollisionObject*>(p0->m_clientObject),
                           *static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

   private:
    Impl& impl_;
  };

  // Records the step's contacts between collision detection and the solver: velocities are still those before
  // the contacts were resolved, and each pair's surface values are put in.
  class World final : public btDiscreteDynamicsWorld {
   public:
    World(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c, Impl& impl)
        : btDiscreteDynamicsWorld(d, b, s, c), impl_(impl) {}

   protected:
    void solveConstraints(btContactSolverInfo& info) override {
      impl_.Record();
      btDiscreteDynamicsWorld::solveConstraints(info);
    }
    // The library's prediction, for less: it only feeds the broadphase box, which a sphere or an empty shape
    // takes from the position alone, and the step integrates afresh. Without damping (the engine applies drag
    // itself) the damping pass multiplies by exactly one.
    void predictUnconstraintMotion(btScalar timeStep) override {
      for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject()) continue;
        if (body.getLinearDamping() != 0 || body.getAngularDamping() != 0) body.applyDamping(timeStep);
        const int shape = body.getCollisionShape()->getShapeType();
        if (shape == SPHERE_SHAPE_PROXYTYPE || shape == EMPTY_SHAPE_PROXYTYPE)
          body.getInterpolationWorldTransform().setOrigin(body.getWorldTransform().getOrigin() +
                                                          body.getLinearVelocity() * timeStep);
        else
          body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
      }
    }
    // Only a body with a motion threshold can make a predictive contact; the library predicts every body's
    // motion to find out, and the others need no more than the hit fraction it resets.
    void createPredictiveContacts(btScalar timeStep) override {
      releasePredictiveContacts();
      continuous_.resize(0);
      for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (getDispatchInfo().m_useContinuous && body->getCcdSquareMotionThreshold() != 0)
          continuous_.push_back(body);
        else
          body->setHitFraction(1.f);
      }
      if (continuous_.size() > 0) createPredictiveContactsInternal(&continuous_[0], continuous_.size(), timeStep);
    }

   private:
    Impl& impl_;
    btAlignedObjectArray<btRigidBody*> continuous_;
  };

  explicit Impl(PhysicsWorld3D& o)
      : owner(o),
        config(ConfigInfo()),
        dispatcher(&config, *this),
        filter(*this),
        world(&dispatcher, &broadphase, &solver, &config, *this) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    if (Runtime* rt = Runtime::CurrentOrNull()) {
      gravity = rt->Statics<PhysicsSettings>().gravity;
      bounceThreshold = rt->Statics<PhysicsSettings>().bounceThreshold;
    }
    world.setGravity(bullet_convert::B(gravity));
    world.getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold;
  }

  // ---- identification ----
  static Collider* ColliderAt(const btCollisionObject& o, int child) {
    if (o.getUserIndex() == kColliderObject) return static_cast<Collider*>(o.getUserPointer());
    if (o.getUserIndex() != kBodyObject) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o.getUserPointer());
    if (rb->parts_.empty()) return nullptr;
    if (child < 0 || child >= static_cast<int>(rb->parts_.size())) child = 0;
    return rb->parts_[static_cast<size_t>(child)];
  }
  // Whether any collider an object stands for passes the test (a body stands for its parts).
  template <class Test>
  static bool AnyCollider(const btCollisionObject& o, Test&& test) {
    if (o.getUserIndex() == kColliderObject) return test(static_cast<const Collider*>(o.getUserPointer()));
    if (o.getUserIndex() != kBodyObject) return false;
    for (const Collider* c : static_cast<const Rigidbody*>(o.getUserPointer())->parts_)
      if (test(c)) return true;
    return false;
  }
  static Rigidbody* BodyOf(const btCollisionObject& o) {
    if (o.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o.getUserPointer());
    if (o.getUserIndex() == kColliderObject) return static_cast<Collider*>(o.getUserPointer())->attached_;
    return nullptr;
  }
  static int LayerOf(const btCollisionObject& o) {
    if (o.getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o.getUserPointer())->gameObject.layer;
    if (o.getUserIndex() == kColliderObject) return static_cast<Collider*>(o.getUserPointer())->gameObject.layer;
    return 0;
  }
  static bool IsDynamic(const btCollisionObject& o) {
    const btRigidBody* b = btRigidBody::upcast(&o);
    return b && !b->isStaticOrKinematicObject();
  }

  // Broadphase: pairs that can ever matter. Solid contacts need a dynamic body; triggers need a body on one side.
  bool MayPair(const btCollisionObject& a, const btCollisionObject& b) const {
    Rigidbody* ra = BodyOf(a);
    Rigidbody* rb = BodyOf(b);
    if (ra && ra == rb) return false;
    if (IsDynamic(a) || IsDynamic(b)) return true;
    bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
    return trigger && (ra || rb);
  }

  // Every step: the layer matrix and ignored pairs, read live.
  bool Interacts(const btCollisionObject& a, const btCollisionObject& b) const {
    if (matrix && !matrix->Collides(LayerOf(a), LayerOf(b))) return false;
    if (!ignored.empty()) {
      Collider* ca = a.getUserIndex() == kColliderObject ? static_cast<Collider*>(a.getUserPointer()) : nullptr;
      Collider* cb = b.getUserIndex() == kColliderObject ? static_cast<Collider*>(b.getUserPointer()) : nullptr;
      std::span<Collider* const> pa = ca ? std::span<Collider* const>(&ca, 1) : std::span<Collider* const>(BodyOf(a)->parts_);
      std::span<Collider* const> pb = cb ? std::span<Collider* const>(&cb, 1) : std::span<Collider* const>(BodyOf(b)->parts_);
      for (Collider* x : pa)
        for (Collider* y : pb)
          if (ignored.count(PairKey::Of(x->GetInstanceID(), y->GetInstanceID()))) return false;
    }
    return true;
  }

  static Vector3 VelocityAt(const btCollisionObject& o, const btVector3& point) {
    const btRigidBody* b = btRigidBody::upcast(&o);
    if (!b) return {};
    return bullet_convert::V(b->getVelocityInLocalPoint(point - b->getCenterOfMassPosition()));
  }

  // Contacts (physics_world_3d_contacts.cpp): the step's touching pairs, read between collision detection and
  // the solver, continuous bodies' passes through thin triggers, and the events they make.
  void Record();
  void Touched(Collider& x, Collider& y, bool trigger, const Snapshot& s);
  void SweepTriggers();
  void BuildEvents();

  // A sleeping body would not notice a static collider moved onto it: wake what lies where it now is.
  struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (btRigidBody* b = btRigidBody::upcast(o); b && !b->isStaticOrKinematicObject()) b->activate(true);
      return true;
    }
  };
  void WakeAround(const btCollisionObject& o) {
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    if (owner.bodies_.size() > kFewBodies) {
      Waker waker;
      broadphase.aabbTest(lo, hi, waker);
      return;
    }
    // Testing each body's broadphase box wakes the same bodies as walking the trees, for less with few bodies.
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    for (Rigidbody* rb : owner.bodies_) {
      if (!rb->inWorld_ || rb->body_->isStaticOrKinematicObject()) continue;
      const auto* proxy = static_cast<const btDbvtProxy*>(rb->body_->getBroadphaseHandle());
      if (proxy && proxy->leaf && Intersect(proxy->leaf->volume, box)) rb->body_->activate(true);
    }
  }
  static constexpr size_t kFewBodies = 16;

  // The library's default pools hold 4,096 pairs and are zeroed page by page when a world is made, which costs a
  // scene load more than many frames; our scenes touch a handful of pairs at once. Past the pools the library
  // takes memory from the heap.
  static btDefaultCollisionConstructionInfo ConfigInfo() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  PhysicsWorld3D& owner;
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  World world;
  const CollisionMatrix* matrix = nullptr;
  Vector3 gravity{0, -9.81f, 0};
  float bounceThreshold = 2;
  float dt = 0;
  // The transform change tick the current sync reads poses at.
  uint64_t syncTick = 0;
  // The transforms' stamp count when the poses were last read: until a watched transform is written again or a
  // shape or body changes, reading them again finds nothing new.
  uint64_t syncedStamps = ~uint64_t{0};
  std::unordered_set<PairKey, PairKeyHash> ignored;
  Pairs pairs;
  // Steps whose events were built: the passes the listener lists are checked in.
  uint64_t builds = 0;
  RecycledVector<Collider*> dirtyColliders;
  RecycledVector<Rigidbody*> dirtyBodies;
  RecycledVector<Collider*> companions;
  struct Swept {
    Rigidbody* body;
    btTransform from;
  };
  RecycledVector<Swept> swept;
  RecycledVector<const btCollisionObject*> sweepHits;
};

}  // namespace engine
