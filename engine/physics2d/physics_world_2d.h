#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/scene.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collision_2d.h"
#include "engine/physics2d/raycast_hit_2d.h"
#include "engine/physics_common/contact_pairs.h"
#include "engine/physics_common/contact_snapshot.h"

class b2World;
class b2Fixture;
class b2Contact;
class b2Shape;

namespace engine {

class Box2DCallbacks;
class CollisionMatrix;
class Collider2D;
class Rigidbody2D;

// A scene's 2D world (scene.System<PhysicsWorld2D>()). Each fixed step: moved transforms and changed shapes are
// synced in, the world steps, dynamic bodies are written back to their transforms, then the contacts the step
// recorded are dispatched, pair by pair in instance-id order. Library callbacks only record; handlers may change
// anything. Its parts live by concern: physics_world_2d_sync.cpp (sync and step), physics_world_2d_contacts.cpp
// (recording and delivery), physics_world_2d_queries.cpp.
class PhysicsWorld2D final : public SceneSystem {
 public:
  explicit PhysicsWorld2D(Scene& scene);
  ~PhysicsWorld2D() override;

  void FixedStep(float dt) override;
  // Its bodies and colliders go to the new scene's world.
  void OnObjectMovedOut(GameObject& object, Scene& to) override;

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

  // Registration, from the components' enable and disable. Remove says whether it was in this world.
  void Add(Rigidbody2D& body);
  bool Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  bool Remove(Collider2D& collider);
  void ShapeChanged(Collider2D& collider);
  // The matrix or a name changed: pairs are filtered again.
  void LayersChanged() { Refilter(); }

 private:
  struct ContactSide;
  using Snapshot = ContactSnapshot<Vector2, ContactPoint2D, 2>;
  using Pairs = ContactPairs<Collider2D, Snapshot>;
  friend class Box2DCallbacks;
  friend class Rigidbody2D;
  friend class Collider2D;

  // Sync and step.
  void ReadMovedPoses();
  void RefilterOnLayerChange(Collider2D& c);
  void BuildCollider(Collider2D& c);
  void DestroyFixtures(Collider2D& c);
  void CreateBody(Rigidbody2D& body);
  void ApplyMass(Rigidbody2D& body);
  void WakeAround(Collider2D& c);
  // Registration.
  void DetachColliders(Rigidbody2D& body);
  void MarkSubtreeDirty(Rigidbody2D& body);
  // Contacts.
  void CountContact(b2Contact& contact, bool begins);
  void BuildEvents();
  Snapshot SnapshotOf(const b2Contact& contact, const Collider2D& a) const;
  bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
  void Refilter();

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Box2DCallbacks> callbacks_;
  RecycledVector<Rigidbody2D*> bodies_;
  RecycledVector<Collider2D*> colliders_;
  RecycledVector<Collider2D*> dirty_;
  RecycledVector<Rigidbody2D*> newBodies_;
  Pairs pairs_;
  // One-way contacts: passing through (true) or landed (false), for as long as they touch. Few touch at once, so
  // a flat list that keeps its room serves without a node per contact.
  std::vector<std::pair<b2Contact*, bool>> oneWay_;
  std::vector<std::pair<b2Contact*, bool>>::iterator FindOneWay(const b2Contact* c);
  // Reused by the queries.
  std::vector<b2Fixture*> queryFixtures_;
  std::vector<Collider2D*> queryInside_;
  std::vector<const Collider2D*> querySeen_;
  // Reused by MarkSubtreeDirty.
  RecycledVector<Collider2D*> subtreeColliders_;
  // Up to this many bodies, a moved static collider wakes bodies by testing each one's boxes.
  static constexpr size_t kFewBodies = 16;
  // Colliders used by an effector: without any, contacts need no one-way checks.
  int effectorColliders_ = 0;
  const CollisionMatrix* matrix_ = nullptr;
  Vector2 gravity_{0, -9.81f};
  // The transform change tick the current sync reads poses at.
  uint64_t syncTick_ = 0;
  // Transform::StampCount() when the poses were last all looked at (or written back by the step): while it stays
  // the same, no watched transform can have moved since, and a sync checks only the layers.
  uint64_t stampsSeen_ = ~uint64_t{0};
  // Steps whose events were built: the passes the listener lists are checked in.
  uint64_t builds_ = 0;
  // Where the last build found a collider that someone hears: usually still heard, so it is asked first.
  size_t heardAt_ = 0;
};

}  // namespace engine
