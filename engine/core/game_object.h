#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/recycled_memory.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

namespace detail {
GameObject*& ConstructingObject();
}

class GameObject final : public Object {
 public:
  using ComponentList = RecycledVector<std::unique_ptr<Component>>;

  RecycledString name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform& transform;

  ~GameObject() override;

  // A new empty object in the active scene.
  static GameObject& Create(std::string_view name = "New Game Object");
  // In a given scene.
  static GameObject& Create(Scene& scene, std::string_view name);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool CompareTag(std::string_view t) const { return tag == t; }
  Scene& GetScene() const { return *scene_; }

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    detail::ConstructingObject() = this;
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    static_cast<Component&>(ref).phaseMask_ = detail::PhaseMask<T>();
    static_cast<Component&>(ref).hearsContacts2D_ = detail::HearsContacts2D<T>();
    static_cast<Component&>(ref).typeId_ = TypeIdOf<T>();
    Attach(std::move(owned));
    return ref;
  }

  // Lookups by type find the type itself, its subclasses and the components implementing it (an interface).
  template <class T>
  T* GetComponent() const {
    for (size_t i = FirstCandidate<T>(); i < components_.size(); ++i)
      if (Component* c = components_[i].get(); c->IsAlive())
        if (auto* t = ComponentAs<T>(c)) return t;
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (size_t i = FirstCandidate<T>(); i < components_.size(); ++i)
      if (Component* c = components_[i].get(); c->IsAlive())
        if (auto* t = ComponentAs<T>(c)) out.push_back(t);
    return out;
  }
  // Depth-first, own components first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform.Children())
      if (auto* t = child->gameObject.GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Into a list the caller keeps (any vector of T*), cleared first: the per-frame form that allocates nothing.
  template <class T, class List>
  void GetComponentsInChildren(List& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform.Parent() ? &o->transform.Parent()->gameObject : nullptr)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const ComponentList& Components() const { return components_; }

  // Active objects by name or tag, across the loaded scenes in load order.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string_view name);
  void Attach(std::unique_ptr<Component> c);
  void UpdateActiveInHierarchy(bool parentActive);
  // The transform comes first in every object: a lookup for anything it is not starts after it.
  template <class T>
  static constexpr size_t FirstCandidate() {
    return std::is_base_of_v<T, Transform> ? 0 : 1;
  }
  template <class T, class List>
  void CollectInChildren(List& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (size_t i = FirstCandidate<T>(); i < components_.size(); ++i)
      if (Component* c = components_[i].get(); c->IsAlive())
        if (auto* t = ComponentAs<T>(c)) out.push_back(t);
    for (Transform* child : transform.Children()) child->gameObject.CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  ComponentList components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject.GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject.GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject.GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject.GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject.GetComponentInParent<T>();
}

// Destroying is deferred to the end of the frame (or to a scaled delay); code after the call still runs.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* component, float delay = 0);
inline void Destroy(GameObject& obj, float delay = 0) { Destroy(&obj, delay); }
inline void Destroy(Component& c, float delay = 0) { Destroy(&c, delay); }
// Moves a root object (and its subtree) to the root that survives scene loads.
void DontDestroyOnLoad(GameObject& obj);
// Null-safe activation.
inline void SetActive(GameObject* obj, bool value) {
  if (obj) obj->SetActive(value);
}

}  // namespace engine
