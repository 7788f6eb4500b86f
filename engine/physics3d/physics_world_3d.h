#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/scene.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/raycast_hit.h"

class btCollisionObject;
class btCollisionShape;
class btConvexShape;

namespace engine {

class Collider;
class Rigidbody;

// A scene's 3D world (scene.System<PhysicsWorld3D>()). Each fixed step: moved transforms and changed shapes are
// synced in, the world steps, dynamic bodies are written back to their transforms, then the contacts the step
// recorded are dispatched, pair by pair in instance-id order. Library callbacks only record; handlers may change
// anything. Its parts live by concern: physics_world_3d_sync.cpp (sync and step), physics_world_3d_contacts.cpp
// (recording and delivery), physics_world_3d_queries.cpp, with the library side in physics_world_3d_impl.h.
class PhysicsWorld3D final : public SceneSystem {
 public:
  explicit PhysicsWorld3D(Scene& scene);
  ~PhysicsWorld3D() override;

  void FixedStep(float dt) override;
  // Its bodies and colliders go to the new scene's world.
  void OnObjectMovedOut(GameObject& object, Scene& to) override;

  // Brings the world in line with the scene: joins, shape rebuilds, transforms moved by code.
  void Sync();
  // The step without the contact dispatch (benchmarks compare it with the bare library).
  void Simulate(float dt);
  void DispatchContacts();

  Scene& GetScene() const { return scene_; }
  size_t BodyCount() const { return bodies_.size(); }
  size_t ColliderCount() const { return colliders_.size(); }
  // Broadphase pairs and contact manifolds the library holds now.
  int PairCount() const;
  int ManifoldCount() const;

  // Query helpers behind Physics.
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool triggers, bool closestOnly,
                  std::vector<RaycastHit>& out);
  bool ConvexCast(const btConvexShape& shape, Vector3 from, Vector3 direction, float maxDistance, int layerMask,
                  bool triggers, RaycastHit& hit);
  void Overlap(btCollisionShape& shape, Vector3 position, Quaternion rotation, int layerMask, bool triggers,
               std::vector<Collider*>& out);

  void SetIgnore(const Collider& a, const Collider& b, bool ignore);
  bool IsIgnored(const Collider& a, const Collider& b) const;

  // Registration, from the components' enable and disable. Remove says whether it was in this world.
  void Add(Rigidbody& body);
  bool Remove(Rigidbody& body);
  void Add(Collider& collider);
  bool Remove(Collider& collider);
  void ShapeChanged(Collider& collider);
  void BodyChanged(Rigidbody& body);
  // The matrix changed (pairs are filtered every step, so nothing to do yet).
  void LayersChanged() {}

  // Internal: the library-side parts.
  struct Impl;

 private:
  struct ContactSide;
  friend struct Impl;
  friend class Rigidbody;
  friend class Collider;

  Scene& scene_;
  std::unique_ptr<Impl> impl_;
  RecycledVector<Rigidbody*> bodies_;
  RecycledVector<Collider*> colliders_;
  // Reused by Add.
  RecycledVector<Collider*> subtree_;
};

}  // namespace engine
