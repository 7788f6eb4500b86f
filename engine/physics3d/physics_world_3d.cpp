#include "engine/physics3d/physics_world_3d.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/collision_matrix.h"
#include "engine/physics3d/bullet_convert.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics_settings.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

using namespace bullet_convert;

namespace {

// What a library object stands for.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

struct PairKey {
  int64_t a, b;
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};
struct PairHash {
  size_t operator()(const PairKey& k) const { return std::hash<int64_t>()(k.a * 1000003 ^ k.b); }
};

PairKey KeyOf(const Collider& x, const Collider& y) {
  int64_t a = x.GetInstanceID(), b = y.GetInstanceID();
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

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

}  // namespace

struct PhysicsWorld3D::Impl {
  struct Snapshot {
    Vector3 velocityA, velocityB;
    int count = 0;
    std::array<ContactPoint, Collision::kMaxContacts> points{};  // normal from a toward b
  };
  struct Touch {
    PairKey key;
    Collider* a;
    Collider* b;
    bool trigger;
    Snapshot data;
  };
  struct Known {
    PairKey key;
    Ref<Collider> a, b;
    bool trigger;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    PairKey key;
    Kind kind;
    bool trigger;
    Ref<Collider> a, b;
    Snapshot data;
  };

  class Dispatcher final : public btCollisionDispatcher {
   public:
    Dispatcher(btCollisionConfiguration* config, Impl& impl) : btCollisionDispatcher(config), impl_(impl) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
      return btCollisionDispatcher::needsCollision(a, b) && impl_.Interacts(*a, *b);
    }

   private:
    Impl& impl_;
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

   private:
    Impl& impl_;
  };

  explicit Impl(PhysicsWorld3D& o)
      : owner(o),
        dispatcher(&config, *this),
        filter(*this),
        world(&dispatcher, &broadphase, &solver, &config, *this) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    if (Runtime* rt = Runtime::CurrentOrNull()) {
      gravity = rt->Statics<PhysicsSettings>().gravity;
      bounceThreshold = rt->Statics<PhysicsSettings>().bounceThreshold;
    }
    world.setGravity(B(gravity));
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
          if (ignored.count(KeyOf(*x, *y))) return false;
    }
    return true;
  }

  static Vector3 VelocityAt(const btCollisionObject& o, const btVector3& point) {
    const btRigidBody* b = btRigidBody::upcast(&o);
    if (!b) return {};
    return V(b->getVelocityInLocalPoint(point - b->getCenterOfMassPosition()));
  }

  void Record() {
    touches.clear();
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
      Touch t{KeyOf(*c0, *c1), aIs0 ? c0 : c1, aIs0 ? c1 : c0, trigger, {}};
      // A solid contact counts while the surfaces are within a hair; a trigger only while they overlap.
      float within = trigger ? 0.0f : 0.01f;
      btVector3 rel(0, 0, 0);
      bool haveRel = false;
      for (int k = 0; k < np; ++k) {
        btManifoldPoint& cp = m->getContactPoint(k);
        cp.m_combinedFriction = friction;
        cp.m_combinedRestitution = bounce;
        if (bounce > 0 && cp.getDistance() > 0 && dt > 0) {
          // The solver takes the gap still to close off the rebound; put it back so the bounce is the material's.
          if (!haveRel) {
            rel = B(VelocityAt(o0, cp.getPositionWorldOnB()) - VelocityAt(o1, cp.getPositionWorldOnB()));
            haveRel = true;
          }
          float approach = -rel.dot(cp.m_normalWorldOnB);
          if (approach > bounceThreshold) cp.m_combinedRestitution = bounce + cp.getDistance() / (dt * approach);
        }
        if (cp.getDistance() >= within || t.data.count >= Collision::kMaxContacts) continue;
        if (t.data.count == 0) {
          const btVector3& at = cp.getPositionWorldOnB();
          t.data.velocityA = VelocityAt(aIs0 ? o0 : o1, at);
          t.data.velocityB = VelocityAt(aIs0 ? o1 : o0, at);
        }
        ContactPoint& out = t.data.points[static_cast<size_t>(t.data.count++)];
        out.point = V(cp.getPositionWorldOnB());
        // The library's normal points from body 1 toward body 0.
        out.normal = aIs0 ? -V(cp.m_normalWorldOnB) : V(cp.m_normalWorldOnB);
        out.separation = cp.getDistance();
      }
      if (t.data.count > 0) touches.push_back(t);
    }
  }

  // A continuous body passes thin triggers between two steps: sweep it from where it was to where it is and count the
  // triggers on the way as touched in this step.
  struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(Impl& impl, const btCollisionObject& self) : impl_(impl), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return o != &self_ && !o->hasContactResponse() && impl_.MayPair(self_, *o) && impl_.Interacts(self_, *o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      hits.push_back(r.m_hitCollisionObject);
      return m_closestHitFraction;  // keep going: every trigger on the way
    }
    Impl& impl_;
    const btCollisionObject& self_;
    std::vector<const btCollisionObject*> hits;
  };

  void SweepTriggers() {
    for (const Swept& s : swept) {
      btRigidBody& b = *s.body->body_;
      const btTransform& to = b.getWorldTransform();
      if ((to.getOrigin() - s.from.getOrigin()).length2() < 1e-8f) continue;
      SweepCallback cb(*this, b);
      world.convexSweepTest(static_cast<const btConvexShape*>(b.getCollisionShape()), s.from, to, cb, 0);
      Collider* self = s.body->parts_[0];
      for (const btCollisionObject* o : cb.hits) {
        Collider* other = ColliderAt(*o, 0);
        if (!other) continue;
        PairKey key = KeyOf(*self, *other);
        if (std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.key == key; })) continue;
        bool selfFirst = self->GetInstanceID() < other->GetInstanceID();
        touches.push_back({key, selfFirst ? self : other, selfFirst ? other : self, true, {}});
      }
    }
  }

  static bool HasListeners(Collider& own);
  static const std::vector<Component*>& Listeners(const Collider& c) { return c.listeners_; }

  void BuildEvents() {
    events.clear();
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    // Several manifolds of one pair (compound bodies) merge.
    size_t w = 0;
    for (size_t i = 0; i < touches.size(); ++i) {
      if (w > 0 && touches[w - 1].key == touches[i].key) {
        Snapshot& into = touches[w - 1].data;
        for (int k = 0; k < touches[i].data.count && into.count < Collision::kMaxContacts; ++k)
          into.points[static_cast<size_t>(into.count++)] = touches[i].data.points[static_cast<size_t>(k)];
        continue;
      }
      touches[w++] = touches[i];
    }
    touches.resize(w);
    next.clear();
    size_t i = 0, j = 0;
    while (i < known.size() || j < touches.size()) {
      bool takeKnown = j >= touches.size() || (i < known.size() && known[i].key < touches[j].key);
      bool takeTouch = i >= known.size() || (j < touches.size() && touches[j].key < known[i].key);
      if (takeKnown) {
        const Known& k = known[i++];
        if (Heard(k.a.Get(), k.b.Get())) events.push_back({k.key, Kind::Exit, k.trigger, k.a, k.b, {}});
        continue;
      }
      const Touch& t = touches[j++];
      if (!Heard(t.a, t.b)) {
        if (!takeTouch) ++i;
      } else if (takeTouch) {
        events.push_back({t.key, Kind::Enter, t.trigger, Ref<Collider>(t.a), Ref<Collider>(t.b), t.data});
      } else {
        const Known& k = known[i++];
        if (k.trigger != t.trigger) {
          events.push_back({k.key, Kind::Exit, k.trigger, k.a, k.b, {}});
          events.push_back({t.key, Kind::Enter, t.trigger, Ref<Collider>(t.a), Ref<Collider>(t.b), t.data});
        } else {
          events.push_back({t.key, Kind::Stay, t.trigger, Ref<Collider>(t.a), Ref<Collider>(t.b), t.data});
        }
      }
      next.push_back({t.key, Ref<Collider>(t.a), Ref<Collider>(t.b), t.trigger});
    }
    std::swap(known, next);
  }

  static bool Heard(Collider* a, Collider* b) { return (a && HasListeners(*a)) || (b && HasListeners(*b)); }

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
    Waker waker;
    broadphase.aabbTest(lo, hi, waker);
  }

  void Forget(const Collider& c) {
    int64_t id = c.GetInstanceID();
    std::erase_if(known, [id](const Known& k) { return k.key.a == id || k.key.b == id; });
    std::erase_if(touches, [id](const Touch& t) { return t.key.a == id || t.key.b == id; });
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
  size_t objectCount = 0;
  std::unordered_set<PairKey, PairHash> ignored;
  std::vector<Touch> touches;
  std::vector<Known> known;
  std::vector<Known> next;
  std::vector<Event> events;
  std::vector<Collider*> dirtyColliders;
  std::vector<Rigidbody*> dirtyBodies;
  std::vector<Rigidbody*> migrating;
  std::vector<Collider*> migratingColliders;
  std::vector<Collider*> companions;
  struct Swept {
    Rigidbody* body;
    btTransform from;
  };
  std::vector<Swept> swept;
};

namespace {

void CollectListeners(const GameObject& obj, std::vector<Component*>& out) {
  for (const auto& owned : obj.Components()) {
    Component* c = owned.get();
    if (c == &obj.transform || dynamic_cast<Collider*>(c) || dynamic_cast<Rigidbody*>(c)) continue;
    out.push_back(c);
  }
}

}  // namespace

bool PhysicsWorld3D::Impl::HasListeners(Collider& own) {
  GameObject* body = nullptr;
  if (Rigidbody* rb = own.attached_; rb && &rb->gameObject != &own.gameObject) body = &rb->gameObject;
  // Changes whenever a component is added to or removed from either object.
  size_t count = own.gameObject.Components().size();
  int64_t last = own.gameObject.Components().back()->GetInstanceID();
  if (body) {
    count = count * 1000003 + body->Components().size();
    last = last * 1000003 + body->Components().back()->GetInstanceID();
  }
  if (count != own.listenerCount_ || last != own.listenerLast_) {
    own.listenerCount_ = count;
    own.listenerLast_ = last;
    own.listeners_.clear();
    CollectListeners(own.gameObject, own.listeners_);
    if (body) CollectListeners(*body, own.listeners_);
  }
  return !own.listeners_.empty();
}

PhysicsWorld3D::PhysicsWorld3D(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld3D::~PhysicsWorld3D() {
  for (Collider* c : colliders_) {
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

void PhysicsWorld3D::OnSceneUnload() {}

int PhysicsWorld3D::PairCount() const { return impl_->world.getPairCache()->getNumOverlappingPairs(); }
int PhysicsWorld3D::ManifoldCount() const { return impl_->dispatcher.getNumManifolds(); }

// ---- registration ----

void PhysicsWorld3D::Add(Rigidbody& body) {
  if (body.world_ == this) return;
  body.world_ = this;
  bodies_.push_back(&body);
  BodyChanged(body);
  for (Collider* c : body.gameObject.GetComponentsInChildren<Collider>(true))
    if (c->world_ == this) ShapeChanged(*c);
}

void PhysicsWorld3D::Remove(Rigidbody& body) {
  if (body.world_ != this) return;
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
  if (body.queued_) std::erase(impl_->dirtyBodies, &body);
  body.queued_ = false;
  body.shapeDirty_ = true;
  body.world_ = nullptr;
  for (Collider* c : colliders_)
    if (c->attached_ == &body) {
      c->attached_ = nullptr;
      if (c->object_) {
        impl_->world.removeCollisionObject(c->object_.get());
        c->object_.reset();
      }
      ShapeChanged(*c);
    }
}

void PhysicsWorld3D::Add(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  colliders_.push_back(&c);
  ShapeChanged(c);
}

void PhysicsWorld3D::Remove(Collider& c) {
  if (c.world_ != this) return;
  if (c.object_) impl_->world.removeCollisionObject(c.object_.get());
  c.object_.reset();
  if (Rigidbody* rb = c.attached_; rb && std::find(rb->parts_.begin(), rb->parts_.end(), &c) != rb->parts_.end()) {
    // The body's shape refers to this one's: out of the world until it is rebuilt.
    if (rb->inWorld_) impl_->world.removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    std::erase(rb->parts_, &c);
    BodyChanged(*rb);
  }
  c.shape_.reset();
  impl_->Forget(c);
  for (auto it = impl_->ignored.begin(); it != impl_->ignored.end();)
    it = (it->a == c.GetInstanceID() || it->b == c.GetInstanceID()) ? impl_->ignored.erase(it) : std::next(it);
  std::erase(colliders_, &c);
  std::erase(impl_->companions, &c);
  if (c.queued_) std::erase(impl_->dirtyColliders, &c);
  c.queued_ = false;
  c.shapeDirty_ = true;
  c.world_ = nullptr;
  c.attached_ = nullptr;
  c.childIndex_ = -1;
}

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

void PhysicsWorld3D::SetIgnore(const Collider& a, const Collider& b, bool ignore) {
  if (&a == &b) return;
  if (ignore)
    impl_->ignored.insert(KeyOf(a, b));
  else
    impl_->ignored.erase(KeyOf(a, b));
}

bool PhysicsWorld3D::IsIgnored(const Collider& a, const Collider& b) const {
  return impl_->ignored.count(KeyOf(a, b)) != 0;
}

// ---- building ----

namespace {

btTransform ColliderPose(const Collider& c, Vector3 centre, Vector3 scale) {
  Vector3 p = c.transform.Position();
  Quaternion q = c.transform.Rotation();
  return Pose(p + q * Vector3::Scale(centre, scale), q);
}

}  // namespace

void PhysicsWorld3D::Sync() {
  Impl& im = *impl_;
  if (Runtime* rt = Runtime::CurrentOrNull()) {
    im.matrix = &rt->Statics<LayerCollisionMatrices>().physics;
    const auto& settings = rt->Statics<PhysicsSettings>();
    if (!Same(settings.gravity, im.gravity)) {
      im.gravity = settings.gravity;
      im.world.setGravity(B(im.gravity));
      for (Rigidbody* b : bodies_)
        if (b->inWorld_ && b->useGravity_ && !b->kinematic_) b->body_->activate(true);
    }
    if (settings.bounceThreshold != im.bounceThreshold) {
      im.bounceThreshold = settings.bounceThreshold;
      im.world.getSolverInfo().m_restitutionVelocityThreshold = im.bounceThreshold;
    }
  }
  // Objects handed to another scene move to its world. Only a change in the scene's object count can mean one left.
  if (scene_.Objects().size() != im.objectCount) {
    im.objectCount = scene_.Objects().size();
    for (Rigidbody* b : bodies_)
      if (&b->gameObject.GetScene() != &scene_) im.migrating.push_back(b);
    for (Collider* c : colliders_)
      if (&c->gameObject.GetScene() != &scene_) im.migratingColliders.push_back(c);
  }
  if (!im.migrating.empty() || !im.migratingColliders.empty()) {
    for (Collider* c : im.migratingColliders) Remove(*c);
    for (Rigidbody* b : im.migrating) {
      Remove(*b);
      b->gameObject.GetScene().System<PhysicsWorld3D>().Add(*b);
    }
    for (Collider* c : im.migratingColliders) c->gameObject.GetScene().System<PhysicsWorld3D>().Add(*c);
    im.migrating.clear();
    im.migratingColliders.clear();
  }

  // Scale, layer-independent shape changes and child colliders moved on their body.
  for (Collider* c : colliders_) {
    if (c->shapeDirty_) continue;
    Vector3 s = c->transform.LossyScale();
    if (!Same(s, c->builtScale_)) {
      ShapeChanged(*c);
      continue;
    }
    if (c->attached_ && &c->attached_->gameObject != &c->gameObject &&
        (!Same(c->transform.LocalPosition(), c->syncedPosition_) ||
         !Same(c->transform.LocalRotation(), c->syncedRotation_)))
      ShapeChanged(*c);
  }

  // Colliders first: bodies are built from their shapes.
  for (size_t i = 0; i < im.dirtyColliders.size(); ++i) {
    Collider& c = *im.dirtyColliders[i];
    c.queued_ = false;
    if (c.world_ != this || !c.shapeDirty_) continue;
    c.shapeDirty_ = false;
    if (c.object_) {
      im.world.removeCollisionObject(c.object_.get());
      c.object_.reset();
      std::erase(im.companions, &c);
    }
    if (Rigidbody* old = c.attached_; old && std::find(old->parts_.begin(), old->parts_.end(), &c) != old->parts_.end()) {
      if (old->inWorld_) im.world.removeRigidBody(old->body_.get());
      old->inWorld_ = false;
      std::erase(old->parts_, &c);
      BodyChanged(*old);
    }
    Vector3 scale = c.transform.LossyScale();
    c.builtScale_ = scale;
    c.shape_ = c.BuildShape(scale);
    Rigidbody* rb = c.gameObject.GetComponentInParent<Rigidbody>();
    if (rb && rb->world_ != this) rb = nullptr;
    c.attached_ = rb;
    btTransform pose = ColliderPose(c, c.ShapeCentre(), scale);
    if (rb) {
      btTransform rel = Pose(rb->transform.Position(), rb->transform.Rotation()).inverse() * pose;
      c.relPosition_ = V(rel.getOrigin());
      c.relRotation_ = Q(rel.getRotation());
      c.syncedPosition_ = c.transform.LocalPosition();
      c.syncedRotation_ = c.transform.LocalRotation();
    } else {
      c.syncedPosition_ = c.transform.Position();
      c.syncedRotation_ = c.transform.Rotation();
    }
    if (rb && !c.isTrigger_) {
      BodyChanged(*rb);  // becomes one of its parts
      continue;
    }
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setCollisionShape(c.shape_.get());
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(kColliderObject);
    int flags = c.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (rb) {
      // A trigger riding on a body: moved with it before each step.
      c.object_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      c.object_->setActivationState(DISABLE_DEACTIVATION);
      pose = Pose(rb->transform.Position(), rb->transform.Rotation()) * Pose(c.relPosition_, c.relRotation_);
      im.companions.push_back(&c);
    } else {
      c.object_->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      c.object_->setActivationState(ISLAND_SLEEPING);
    }
    c.object_->setWorldTransform(pose);
    c.object_->setFriction(c.material_.dynamicFriction);
    c.object_->setRestitution(c.material_.bounciness);
    im.world.addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!rb) im.WakeAround(*c.object_);
  }
  im.dirtyColliders.clear();

  for (size_t i = 0; i < im.dirtyBodies.size(); ++i) {
    Rigidbody& rb = *im.dirtyBodies[i];
    rb.queued_ = false;
    if (rb.world_ != this || !rb.shapeDirty_) continue;
    rb.shapeDirty_ = false;
    if (rb.inWorld_) im.world.removeRigidBody(rb.body_.get());
    rb.inWorld_ = false;
    for (Collider* c : rb.parts_) c->childIndex_ = -1;
    rb.parts_.clear();
    for (Collider* c : colliders_)
      if (c->attached_ == &rb && !c->isTrigger_ && !c->shapeDirty_ && c->shape_) rb.parts_.push_back(c);
    std::sort(rb.parts_.begin(), rb.parts_.end(),
              [](const Collider* x, const Collider* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    btCollisionShape* shape = nullptr;
    std::unique_ptr<btCollisionShape> previous = std::move(rb.ownedShape_);
    if (rb.parts_.size() == 1 && &rb.parts_[0]->gameObject == &rb.gameObject && 
        Same(rb.parts_[0]->relPosition_, Vector3()) && rb.parts_[0]->relRotation_ == Quaternion::identity()) {
      shape = rb.parts_[0]->shape_.get();
      rb.parts_[0]->childIndex_ = 0;
    } else if (rb.parts_.empty()) {
      rb.ownedShape_ = std::make_unique<btEmptyShape>();
      shape = rb.ownedShape_.get();
    } else {
      auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(rb.parts_.size()));
      for (size_t k = 0; k < rb.parts_.size(); ++k) {
        compound->addChildShape(Pose(rb.parts_[k]->relPosition_, rb.parts_[k]->relRotation_),
                                rb.parts_[k]->shape_.get());
        rb.parts_[k]->childIndex_ = static_cast<int>(k);
      }
      shape = compound.get();
      rb.ownedShape_ = std::move(compound);
    }
    float mass = rb.kinematic_ ? 0.0f : std::max(rb.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!rb.kinematic_) {
      if (!rb.parts_.empty()) shape->calculateLocalInertia(mass, inertia);
      if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
    }
    if (!rb.body_) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
      rb.body_ = std::make_unique<btRigidBody>(info);
      rb.body_->setUserPointer(&rb);
      rb.body_->setUserIndex(kBodyObject);
      rb.body_->setWorldTransform(Pose(rb.transform.Position(), rb.transform.Rotation()));
      rb.body_->setInterpolationWorldTransform(rb.body_->getWorldTransform());
      rb.syncedPosition_ = rb.transform.Position();
      rb.syncedRotation_ = rb.transform.Rotation();
      rb.body_->setLinearVelocity(B(rb.velocity_));
      rb.body_->setAngularVelocity(B(rb.angularVelocity_));
    } else {
      rb.body_->setCollisionShape(shape);
    }
    previous.reset();
    rb.body_->setMassProps(mass, inertia);
    rb.body_->updateInertiaTensor();
    int flags = rb.body_->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.kinematic_) {
      rb.body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      rb.body_->setActivationState(DISABLE_DEACTIVATION);
      rb.body_->setLinearVelocity(btVector3(0, 0, 0));
      rb.body_->setAngularVelocity(btVector3(0, 0, 0));
    } else {
      rb.body_->setCollisionFlags(flags);
      rb.body_->forceActivationState(rb.sleepThreshold_ > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
      rb.body_->setDeactivationTime(0);
      rb.body_->setSleepingThresholds(rb.sleepThreshold_, rb.sleepThreshold_ * 1.25f);
    }
    rb.body_->setDamping(0, 0);
    uint8_t k = rb.constraints_;
    rb.body_->setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
    rb.body_->setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
    rb.body_->setFlags(rb.useGravity_ ? (rb.body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                      : (rb.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY));
    if (!rb.useGravity_) rb.body_->setGravity(btVector3(0, 0, 0));
    if (rb.detection_ != CollisionDetectionMode::Discrete && !rb.parts_.empty()) {
      btVector3 centre;
      btScalar radius;
      shape->getBoundingSphere(centre, radius);
      rb.body_->setCcdMotionThreshold(radius * 0.5f);
      rb.body_->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
      rb.body_->setCcdMotionThreshold(0);
    }
    im.world.addRigidBody(rb.body_.get(), btBroadphaseProxy::DefaultFilter,
                          rb.parts_.empty() ? 0 : btBroadphaseProxy::AllFilter);
    rb.inWorld_ = true;
    if (rb.pendingForce_.sqrMagnitude() > 0) rb.body_->applyCentralForce(B(rb.pendingForce_));
    if (rb.pendingTorque_.sqrMagnitude() > 0) rb.body_->applyTorque(B(rb.pendingTorque_));
    rb.pendingForce_ = rb.pendingTorque_ = Vector3();
  }
  im.dirtyBodies.clear();

  // Transforms moved by code since the last step.
  for (Rigidbody* b : bodies_) {
    if (!b->inWorld_) continue;
    Vector3 p = b->transform.Position();
    Quaternion q = b->transform.Rotation();
    if (Same(p, b->syncedPosition_) && Same(q, b->syncedRotation_)) continue;
    btTransform xf = Pose(p, q);
    b->body_->setWorldTransform(xf);
    b->body_->setInterpolationWorldTransform(xf);
    b->body_->activate(true);
    im.world.updateSingleAabb(b->body_.get());
    b->syncedPosition_ = p;
    b->syncedRotation_ = q;
  }
  for (Collider* c : colliders_) {
    if (!c->object_ || c->attached_) continue;
    Vector3 p = c->transform.Position();
    Quaternion q = c->transform.Rotation();
    if (Same(p, c->syncedPosition_) && Same(q, c->syncedRotation_)) continue;
    c->object_->setWorldTransform(ColliderPose(*c, c->ShapeCentre(), c->builtScale_));
    im.world.updateSingleAabb(c->object_.get());
    im.WakeAround(*c->object_);
    c->syncedPosition_ = p;
    c->syncedRotation_ = q;
  }
  for (Collider* c : im.companions) {
    const btTransform& bodyXf = c->attached_->body_ ? c->attached_->body_->getWorldTransform()
                                                   : Pose(c->attached_->transform.Position(), c->attached_->transform.Rotation());
    c->object_->setWorldTransform(bodyXf * Pose(c->relPosition_, c->relRotation_));
    im.world.updateSingleAabb(c->object_.get());
  }
}

void PhysicsWorld3D::Simulate(float dt) {
  Impl& im = *impl_;
  Sync();
  if (!(dt > 0)) return;
  for (Rigidbody* rb : bodies_) {
    if (!rb->inWorld_) continue;
    btRigidBody& b = *rb->body_;
    if (rb->kinematic_) {
      // Kinematic bodies move by their transforms between steps; a pending move gives them the velocity it takes.
      btVector3 v(0, 0, 0), w(0, 0, 0);
      if (rb->hasMovePosition_) v = (B(rb->movePosition_) - b.getWorldTransform().getOrigin()) / dt;
      if (rb->hasMoveRotation_) {
        btVector3 axis;
        btScalar angle;
        btTransformUtil::calculateDiffAxisAngleQuaternion(b.getWorldTransform().getRotation(), B(rb->moveRotation_), axis, angle);
        w = axis * angle / dt;
      }
      b.setLinearVelocity(v);
      b.setAngularVelocity(w);
      continue;
    }
    if (rb->drag_ > 0) b.setLinearVelocity(b.getLinearVelocity() * (1.0f / (1.0f + dt * rb->drag_)));
    if (rb->angularDrag_ > 0) b.setAngularVelocity(b.getAngularVelocity() * (1.0f / (1.0f + dt * rb->angularDrag_)));
  }
  im.dt = dt;
  im.swept.clear();
  for (Rigidbody* rb : bodies_)
    if (rb->inWorld_ && !rb->kinematic_ && rb->detection_ != CollisionDetectionMode::Discrete && rb->parts_.size() == 1 &&
        rb->body_->getCollisionShape()->isConvex())
      im.swept.push_back({rb, rb->body_->getWorldTransform()});
  im.world.stepSimulation(dt, 0);
  im.SweepTriggers();
  for (Rigidbody* rb : bodies_) {
    if (!rb->inWorld_) continue;
    btRigidBody& b = *rb->body_;
    if (rb->kinematic_) {
      if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
      Vector3 p = rb->hasMovePosition_ ? rb->movePosition_ : V(b.getWorldTransform().getOrigin());
      Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : Q(b.getWorldTransform().getRotation());
      rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
      b.setWorldTransform(Pose(p, q));
      rb->transform.SetPositionAndRotation(p, q);
    } else {
      if (!b.isActive()) continue;
      const btTransform& xf = b.getWorldTransform();
      rb->transform.SetPositionAndRotation(V(xf.getOrigin()), Q(xf.getRotation()));
    }
    rb->syncedPosition_ = rb->transform.Position();
    rb->syncedRotation_ = rb->transform.Rotation();
  }
  im.BuildEvents();
}

void PhysicsWorld3D::FixedStep(float dt) {
  Simulate(dt);
  DispatchContacts();
}

namespace {

template <class Event>
void DeliverSide(const Event& e, Collider& own, Collider& other, bool ownIsA) {
  if (!PhysicsWorld3D::Impl::HasListeners(own)) return;
  auto live = [&] { return own.IsAlive() && other.IsAlive() && own.IsActiveAndEnabled() && other.IsActiveAndEnabled(); };
  using Kind = PhysicsWorld3D::Impl::Kind;
  Collision col(other, own);
  if (!e.trigger) {
    col.relativeVelocity = ownIsA ? e.data.velocityB - e.data.velocityA : e.data.velocityA - e.data.velocityB;
    col.contactCount = e.data.count;
    for (int k = 0; k < e.data.count; ++k) {
      ContactPoint cp = e.data.points[static_cast<size_t>(k)];
      if (ownIsA) cp.normal = -cp.normal;
      col.contacts[static_cast<size_t>(k)] = cp;
    }
  }
  // A handler may add components (the list is rebuilt next time); the ones listed stay allocated all frame.
  const std::vector<Component*>& listeners = PhysicsWorld3D::Impl::Listeners(own);
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (!live()) return;
    Component* c = listeners[i];
    if (!c->IsAlive() || !c->IsActiveAndEnabled()) continue;
    try {
      if (e.trigger) {
        if (e.kind == Kind::Enter) c->OnTriggerEnter(other);
        else if (e.kind == Kind::Stay) c->OnTriggerStay(other);
        else c->OnTriggerExit(other);
      } else {
        if (e.kind == Kind::Enter) c->OnCollisionEnter(col);
        else if (e.kind == Kind::Stay) c->OnCollisionStay(col);
        else c->OnCollisionExit(col);
      }
    } catch (...) {
      if (Runtime* rt = Runtime::CurrentOrNull())
        rt->ReportFailure(e.trigger ? "OnTrigger" : "OnCollision", std::current_exception());
    }
  }
}

}  // namespace

void PhysicsWorld3D::DispatchContacts() {
  Impl& im = *impl_;
  if (im.events.empty()) return;
  for (size_t i = 0; i < im.events.size(); ++i) {
    const Impl::Event& e = im.events[i];
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b || a->world_ != this || b->world_ != this) continue;
    DeliverSide(e, *a, *b, true);
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b || a->world_ != this || b->world_ != this) continue;
    DeliverSide(e, *b, *a, false);
  }
  im.events.clear();
}

// ---- queries ----

namespace {

bool Accept(const Collider* c, int mask, bool triggers) {
  return c && LayerMask(mask).Contains(c->gameObject.layer) && (triggers || !c->IsTrigger());
}

int ChildOf(const btCollisionObject& o, const btCollisionWorld::LocalShapeInfo* info) {
  return info && o.getCollisionShape()->isCompound() ? info->m_triangleIndex : 0;
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
  RayCollector(btVector3 from, btVector3 to, float length, int mask, bool triggers, bool closestOnly,
               std::vector<RaycastHit>& out)
      : from_(from), to_(to), length_(length), mask_(mask), triggers_(triggers), closestOnly_(closestOnly), out_(out) {}
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject& o = *r.m_collisionObject;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, ChildOf(o, r.m_localShapeInfo));
    if (!Accept(c, mask_, triggers_)) return m_closestHitFraction;
    RaycastHit h;
    h.collider = Ref<Collider>(c);
    h.point = V(from_.lerp(to_, r.m_hitFraction));
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = V(n.normalized());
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

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
  SweepCollector(float length, int mask, bool triggers) : length_(length), mask_(mask), triggers_(triggers) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btCollisionObject& o = *r.m_hitCollisionObject;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, ChildOf(o, r.m_localShapeInfo));
    if (!Accept(c, mask_, triggers_)) return m_closestHitFraction;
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
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    bool first = w0->getCollisionObject() == &self_;
    const btCollisionObject& o = *(first ? w1 : w0)->getCollisionObject();
    int index = first ? index1 : index0;
    Collider* c = PhysicsWorld3D::Impl::ColliderAt(o, o.getCollisionShape()->isCompound() ? index : 0);
    if (Accept(c, mask_, triggers_) && cp.getDistance() <= 0) out_.push_back(c);
    return 0;
  }
  const btCollisionObject& self_;
  int mask_;
  bool triggers_;
  std::vector<Collider*>& out_;
};

}  // namespace

void PhysicsWorld3D::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool triggers,
                                bool closestOnly, std::vector<RaycastHit>& out) {
  Sync();
  Vector3 d = direction.normalized();
  if (d.sqrMagnitude() == 0 || !(maxDistance > 0)) return;
  float length = std::min(maxDistance, 1e5f);
  btVector3 from = B(origin), to = B(origin + d * length);
  RayCollector collect(from, to, length, layerMask, triggers, closestOnly, out);
  impl_->world.rayTest(from, to, collect);
}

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
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(Pose(position, rotation));
  OverlapCollector collect(probe, layerMask, triggers, out);
  impl_->world.contactTest(&probe, collect);
}

}  // namespace engine
