#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics_common/contact_listeners.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

namespace detail {
class Shape2DSink;
}

// Base of the 2D colliders. It attaches to the Rigidbody2D on its object or nearest parent, or, without one, stands
// as a static collider of its own. Sizes follow the transform's scale. Every property is writable at run time; the
// world rebuilds the shape before its next step.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // A collider used by a PlatformEffector2D on its object is one-way.
  bool UsedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  // 0 no bounce, 1 full bounce; the pair bounces as its bouncier side.
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // The body it moves with, or null for a static collider.
  Rigidbody2D* AttachedRigidbody() const;
  // True when the world point lies inside (as of the last sync).
  bool OverlapPoint(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // Emits the shapes in the collider's own space, offset already applied, before scaling.
  virtual void BuildShapes(detail::Shape2DSink& sink) const = 0;
  // Shape values changed: rebuild before the next step.
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld2D;
  void Leave();

  // What contact building reads of every collider each step, together.
  bool isTrigger_ = false;
  ContactListeners listeners_;
  bool usedByEffector_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  Vector2 offset_;

  PhysicsWorld2D* world_ = nullptr;
  // The body the fixtures sit on: the attached body's, or one of its own when static.
  b2Body* body_ = nullptr;
  b2Body* ownBody_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  // Spawned colliders build fixtures while a scene plays: the list's memory is recycled with them.
  RecycledVector<b2Fixture*> fixtures_;
  bool shapeDirty_ = true;
  bool queued_ = false;
  int builtLayer_ = 0;
  Vector2 builtScale_{1, 1};
  // Own static body: the pose last synced. Child of a body: the local pose the shapes were built for.
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  // The transform change tick at which the built scale and synced pose were last the transform's.
  uint64_t syncedAt_ = 0;
};

}  // namespace engine
