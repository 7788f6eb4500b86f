#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"

class b2World;
class b2Fixture;
class b2Contact;
class b2Shape;

namespace engine {

class CollisionMatrix;
class Collider2D;
class Rigidbody2D;

// A scene's 2D world (scene.System<PhysicsWorld2D>()). Each fixed step: moved transforms and changed shapes are
// synced in, the world steps, dynamic bodies are written back to their transforms, then the contacts the step
// recorded are dispatched, pair by pair in instance-id order. Library callbacks only record; handlers may change
// anything.
class PhysicsWorld2D final : public SceneSystem {
 public:
  explicit PhysicsWorld2D(Scene& scene);
  ~PhysicsWorld2D() override;

  void FixedStep(float dt) override;
  void OnSceneUnload() override;

  // Brings the world in line with the scene: joins, shape rebuilds, transforms moved by code.
  void Sync();
  // The step without the contact dispatch (benchmarks compare it with the bare library).
  void Simulate(float dt);
  void DispatchContacts();

  Scene& GetScene() const { return scene_; }
  b2World& World() { return *world_; }
  size_t BodyCount() const { return bodies_.size(); }
  size_t ColliderCount() const { return colliders_.size(); }

  // Query helpers behind Physics2D; results sorted as documented there.
  void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask, bool triggers,
                  std::vector<RaycastHit2D>& out);
  void OverlapShape(const b2Shape& shape, Vector2 position, float angleRadians, int layerMask, bool triggers,
                    std::vector<Collider2D*>& out);
  void OverlapPoint(Vector2 point, int layerMask, bool triggers, std::vector<Collider2D*>& out);

  // Registration, from the components' enable and disable.
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void ShapeChanged(Collider2D& collider);
  // The matrix or a name changed: pairs are filtered again.
  void LayersChanged() { Refilter(); }

 private:
  class Listener;
  struct PairKey {
    int64_t a, b;
    bool operator==(const PairKey&) const = default;
  };
  struct PairHash {
    size_t operator()(const PairKey& k) const {
      return std::hash<int64_t>()(k.a * 1000003 ^ k.b);
    }
  };
  struct ContactSnapshot {
    Vector2 velocityA, velocityB;
    int count = 0;
    std::array<ContactPoint2D, 2> points{};  // normal from a toward b
  };
  struct Pair {
    PairKey key{};
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int touching = 0;
    bool reported = false;  // an enter went out
    bool trigger = false;
    bool hasEnter = false;
    ContactSnapshot enter;
    b2Contact* contact = nullptr;
  };
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    PairKey key;
    int order;
    Kind kind;
    bool trigger;
    // Plain pointers: nothing is freed during a fixed step (destroys wait for the end of the frame), and each
    // delivery checks that both are still alive and in this world.
    Collider2D* a;
    Collider2D* b;
    ContactSnapshot data;
  };
  friend class Listener;
  friend class Rigidbody2D;
  friend class Collider2D;

  void BuildCollider(Collider2D& c);
  void DestroyFixtures(Collider2D& c);
  void CreateBody(Rigidbody2D& body);
  void ApplyMass(Rigidbody2D& body);
  void DetachColliders(Rigidbody2D& body);
  void MarkSubtreeDirty(Rigidbody2D& body);
  void Forget(const Collider2D& c);
  void BuildEvents();
  void Deliver(const Event& e);
  void DeliverSide(const Event& e, Collider2D& own, Collider2D& other, bool ownIsA);
  bool HasListeners(Collider2D& own);
  ContactSnapshot Snapshot(b2Contact& contact, const Collider2D& a) const;
  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
  void Refilter();
  void WakeAround(Collider2D& c);
  Pair& PairFor(const PairKey& key);
  Pair* FindPair(const PairKey& key);

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> dirty_;
  std::vector<Rigidbody2D*> newBodies_;
  // Touching pairs, densely for the per-step walk, with an index by key for the library's callbacks.
  std::vector<Pair> pairs_;
  std::unordered_map<PairKey, uint32_t, PairHash> pairIndex_;
  // One-way contacts: passing through (true) or landed (false), for as long as they touch.
  std::unordered_map<b2Contact*, bool> oneWay_;
  struct Order {
    PairKey key;
    int order;
    uint32_t index;
  };
  std::vector<Event> events_;
  std::vector<Order> order_;
  std::vector<PairKey> gone_;
  std::vector<Rigidbody2D*> migrating_;
  std::vector<Collider2D*> migratingColliders_;
  // Reused by the queries.
  std::vector<b2Fixture*> queryFixtures_;
  std::vector<Collider2D*> queryInside_;
  std::vector<const Collider2D*> querySeen_;
  const CollisionMatrix* matrix_ = nullptr;
  Vector2 gravity_{0, -9.81f};
  float lastDt_ = 1.0f / 60.0f;
  size_t objectCount_ = 0;
  bool stepping_ = false;
  bool dispatching_ = false;
};

}  // namespace engine
