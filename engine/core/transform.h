#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Position, rotation and scale of an object, relative to its parent. World values are derived on demand, so
// children follow a moved parent at once.
class Transform final : public Component {
 public:
  Transform();

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Write(localPosition_, p); }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { Write(localRotation_, q.normalized()); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Write(localScale_, s); }
  Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { Write(localRotation_, Quaternion::Euler(e)); }

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vector3 Forward() const { return Rotation() * Vector3::forward(); }
  Vector3 Up() const { return Rotation() * Vector3::up(); }
  Vector3 Right() const { return Rotation() * Vector3::right(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetUp(Vector3 u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
  void SetRight(Vector3 r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

  Vector3 TransformPoint(Vector3 p) const;
  // TransformPoint on each of n points in place, the parents walked once (a box's corners).
  void TransformPoints(Vector3* points, int n) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const;

  enum class Space { Self, World };
  void Translate(Vector3 d, Space space = Space::Self);
  void Rotate(Vector3 euler, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.Position(), worldUp); }

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays, the local values otherwise. A null parent detaches to the root.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
  using ChildList = RecycledVector<Transform*>;
  const ChildList& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void DetachChildren();
  bool IsChildOf(const Transform& other) const;
  // A direct child by name, or a path of names separated by "/".
  Transform* Find(std::string_view path) const;
  // Depth-first through the subtree, this one included.
  Transform* FindDeep(std::string_view name);

  // Change stamps, so that whoever mirrors world poses (the physics worlds) looks again only at what may have
  // moved. One clock serves the process (the engine runs on one thread): a mirror takes a tick when it reads the
  // poses, and a write to a transform's own values or parent afterwards stamps the watched transforms from there
  // down with a later one. Stamping stops at a transform already stamped since the last tick, whose watched
  // subtree is too.
  static uint64_t TakeChangeTick() { return changeClock_++; }
  // The tick that writes get now, for a mirror that writes poses itself and takes the tick after.
  static uint64_t ChangeTick() { return changeClock_; }
  // Whether the world pose (or scale) may differ from what it was at the tick. Only a watched transform is
  // stamped; a mirror that starts watching compares the values once before it trusts the stamp.
  bool ChangedSince(uint64_t tick) const { return changedAt_ > tick; }
  // Counts the writes that stamped a watched transform: a mirror that sees the same count as at its last look
  // knows no watched pose moved since.
  static uint64_t StampCount() { return stampCount_; }
  // Mirrors of this transform (n > 0 on starting to watch, n < 0 on stopping).
  void AddWatchers(int n) {
    for (Transform* t = this; t; t = t->parent_) t->watchers_ += n;
  }

 private:
  void Touch() {
    if (watchers_ > 0 && changedAt_ != changeClock_) {
      ++stampCount_;
      StampSubtree();
    }
  }
  // Writing the very same bits changes nothing anyone derives, so it stamps nothing.
  template <class T>
  void Write(T& field, const T& value) {
    if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
    field = value;
    Touch();
  }
  // Off its parent as its object is destroyed.
  void Unlink();
  void StampSubtree();
  inline static uint64_t changeClock_ = 1;
  inline static uint64_t stampCount_ = 0;

  friend class GameObject;
  friend class Runtime;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  uint64_t changedAt_ = changeClock_;
  // Mirrors of this transform and of those under it.
  int watchers_ = 0;
  ChildList children_;
};

}  // namespace engine

#include "engine/core/game_object.h"
