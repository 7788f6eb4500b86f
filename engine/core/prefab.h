#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

// A template: a named factory that builds an object tree under a given root. Copies keep the template's name.
class Template {
 public:
  Template(std::string name, std::function<void(GameObject& root)> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& Name() const { return name_; }
  void Build(GameObject& root) const {
    if (build_) build_(root);
  }

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

// Templates are shared by the scene values and the pools that key their queues by them.
using Prefab = std::shared_ptr<const Template>;

inline Prefab MakePrefab(std::string name, std::function<void(GameObject& root)> build) {
  return std::make_shared<const Template>(std::move(name), std::move(build));
}

// Builds a copy; its components wake once the whole tree is built. Under a parent the template's local pose is
// kept; with a pose the copy is placed there in world space. The copy lands in the parent's scene, or the active
// scene without one.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Typed form: the first component of T on the copy (or null).
template <class T>
T* InstantiateAs(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
