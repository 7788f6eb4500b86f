#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/type_keyed_list.h"

namespace engine {

class GameObject;
class Scene;

// Per-scene services such as the physics worlds; stepped by the runtime on every fixed step.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void FixedStep(float /*dt*/) {}
  // Called before the scene's objects are destroyed on unload.
  virtual void OnSceneUnload() {}
  // An object of this scene now belongs to another one (its subtree has moved with it).
  virtual void OnObjectMovedOut(GameObject& /*object*/, Scene& /*to*/) {}
};

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle);
  Scene(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  // While the scene is destroyed, objects go in list order: a component going may outlive its parents.
  bool Closing() const { return closing_; }
  // Objects in creation order (roots and children alike).
  const RecycledVector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  std::vector<GameObject*> GetRootGameObjects() const;

  template <class S>
  S& System() {
    if (S* found = systems_.Find<S>()) return *found;
    return systems_.Add<S>(std::make_unique<S>(*this));
  }
  template <class S>
  S* FindSystem() const {
    return systems_.Find<S>();
  }
  void FixedStepSystems(float dt);
  // Hands an object and its subtree to another scene.
  void MoveSubtree(GameObject& root, Scene& to);

 private:
  friend class GameObject;
  friend class Runtime;
  friend class SceneManager;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
  bool closing_ = false;
  // Systems outlive the objects, whose components may still talk to them while they are destroyed.
  TypeKeyedList<SceneSystem, std::unique_ptr<SceneSystem>> systems_;
  RecycledVector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
