/*
 * Moves subtrees between scenes by handing over ownership object by object, each scene holding its
 * objects in one flat list.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

// Set before the members go, so that objects destroyed along with the list can already see the
// scene closing.
Scene::~Scene() { closing_ = true; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->IsAlive() && !o->transform.Parent()) out.push_back(o.get());
  return out;
}

void Scene::FixedStepSystems(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].FixedStep(dt);
}

// The destination must be a different scene. A parent is appended before its children, while
// systems hear of the deepest objects first.
void Scene::MoveSubtree(GameObject& root, Scene& to) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == &root; });
  if (it == objects_.end()) return;
  to.objects_.push_back(std::move(*it));
  objects_.erase(it);
  root.scene_ = &to;
  for (Transform* c : root.transform.Children()) MoveSubtree(c->gameObject, to);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].OnObjectMovedOut(root, to);
}

}  // namespace engine
