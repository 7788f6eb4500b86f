#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/routine.h"
#include "engine/core/type_id.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class Collider2D;
class Collision2D;

// Base of every scene component. Lifecycle and contact callbacks are virtual with empty defaults; the runtime calls
// them in its frame order. A component is bound to the object it is added to for its whole life.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject;
  Transform& transform;

  // Components without an enabled switch (transforms) always read true.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  // Whether its class has any 2D contact callback of its own: the 2D worlds call only those that do.
  bool HearsContacts2D() const { return hearsContacts2D_; }

  // The id of the class it was created as (see ComponentAs).
  TypeId ConcreteTypeId() const { return typeId_; }

  const RecycledString& Name() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts, dispatched after the physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionStay(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

  // Pointer pressed and released over this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

 protected:
  Component();
  // The transform binds to itself.
  explicit Component(Transform& self);
  // For components that have no enabled switch.
  void SetEnabledSwitchless() { hasSwitch_ = false; }

 private:
  friend class Runtime;
  friend class GameObject;
  TypeId typeId_ = 0;
  bool enabled_ = true;
  bool hasSwitch_ = true;
  // Lifecycle state kept by the runtime.
  bool awoken_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  bool hearsContacts2D_ = true;
  int routineCount_ = 0;
  size_t registryIndex_ = 0;
  // Which of fixed update, update and late update this class overrides, and where it sits in those lists.
  uint8_t phaseMask_ = 0b111;
  size_t phaseIndex_[3] = {0, 0, 0};
  friend class RoutineScheduler;
};

namespace detail {
// The per-frame callbacks a component class overrides; a callback it hides from view counts as overridden.
template <class T>
constexpr uint8_t PhaseMask() {
  uint8_t mask = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= 1;
  } else {
    mask |= 1;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= 2;
  } else {
    mask |= 2;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= 4;
  } else {
    mask |= 4;
  }
  return mask;
}

// Whether a component class overrides any 2D contact callback; one it hides from view counts as overridden.
template <class T>
constexpr bool HearsContacts2D() {
  if constexpr (requires {
                  &T::OnTriggerEnter2D;
                  &T::OnTriggerStay2D;
                  &T::OnTriggerExit2D;
                  &T::OnCollisionEnter2D;
                  &T::OnCollisionStay2D;
                  &T::OnCollisionExit2D;
                }) {
    using Trigger = void (Component::*)(Collider2D&);
    using Touch = void (Component::*)(Collision2D&);
    return !std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> ||
           !std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger> ||
           !std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger> ||
           !std::is_same_v<decltype(&T::OnCollisionEnter2D), Touch> ||
           !std::is_same_v<decltype(&T::OnCollisionStay2D), Touch> ||
           !std::is_same_v<decltype(&T::OnCollisionExit2D), Touch>;
  } else {
    return true;
  }
}
}  // namespace detail

// Components with routines. Routines end when the object is deactivated or destroyed, not when the component is
// disabled.
class Behaviour : public Component {
 public:
  // Runs the routine to its first wait now; logs an error and returns an empty handle on an inactive object.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();
};

// The usual name of a game script's base.
using MonoBehaviour = Behaviour;

}  // namespace engine

// The component lookups above are defined with the object (through the transform); any user of a component gets
// them.
#include "engine/core/transform.h"
