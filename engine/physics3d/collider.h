#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/physic_material.h"
#include "engine/physics_common/contact_listeners.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld3D;
class Rigidbody;

// Base of the 3D colliders. It attaches to the Rigidbody on its object or nearest parent, or, without one, stands
// as a static collider of its own. Sizes follow the transform's scale. Every property is writable at run time; the
// world rebuilds the shape before its next step.
class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  // Without a material set, the defaults of PhysicMaterial apply.
  const PhysicMaterial& Material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  void ClearMaterial() { SetMaterial(PhysicMaterial{}); }
  bool HasMaterial() const { return hasMaterial_; }

  Rigidbody* AttachedRigidbody() const;
  // World-space box around the shape (as of the last sync).
  Bounds GetBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider();
  // The shape in the collider's own space at the given scale (centre offset not applied).
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
  // The centre offset in the collider's own space.
  virtual Vector3 ShapeCentre() const = 0;
  void MarkShapeDirty();

 private:
  friend class PhysicsWorld3D;
  void Leave();

  // What contact building reads of every collider each step, together.
  bool isTrigger_ = false;
  ContactListeners listeners_;
  bool hasMaterial_ = false;
  PhysicMaterial material_;

  PhysicsWorld3D* world_ = nullptr;
  Rigidbody* attached_ = nullptr;
  // Its own collision object when static, a trigger or on a body that cannot carry it; else null.
  std::unique_ptr<btCollisionObject> object_;
  std::unique_ptr<btCollisionShape> shape_;
  // Child slot in the attached body's compound shape, -1 when not in one.
  int childIndex_ = -1;
  bool shapeDirty_ = true;
  bool queued_ = false;
  // The collider's pose relative to its body (centre included) when attached.
  Vector3 relPosition_;
  Quaternion relRotation_;
  Vector3 builtScale_{1, 1, 1};
  Vector3 syncedPosition_;
  Quaternion syncedRotation_;
  // The transform change tick at which the built scale and synced pose were last the transform's.
  uint64_t syncedAt_ = 0;
};

}  // namespace engine
