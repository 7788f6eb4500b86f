/*
 * Creates game objects, switches them on and off, finds them and queues their destruction. A
 * scene's list owns its objects, and each object owns its components, with the transform at index
 * 0. The current runtime, reached through Rt(), registers attached components, refreshes them when
 * their object's activity changes and takes the destroy requests.
 */
#include "engine/core/game_object.h"

#include "engine/core/runtime.h"

namespace engine {

namespace detail {
// Holds the owner for the component about to be constructed, one slot per thread. NewTransform and
// AddComponent set it right before the constructor runs, as they don't pass the owner as an
// argument.
GameObject*& ConstructingObject() {
  thread_local GameObject* current = nullptr;
  return current;
}
}  // namespace detail

namespace {
Transform* NewTransform(GameObject* owner) {
  detail::ConstructingObject() = owner;
  return new Transform();  // owned by the object's component list right after
}
}  // namespace

// The transform member is a reference, so it must be bound here, before components_ exists; the
// body then hands the raw pointer to the list.
GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), transform(*NewTransform(this)), scene_(&scene) {
  // The transform doesn't go through AddComponent, which sets this id for other components.
  transform.typeId_ = TypeIdOf<Transform>();
  components_.reserve(4);
  components_.emplace_back(&transform);
}

GameObject::~GameObject() {
  // In list order, as before, but the transform goes last: a component may still reach it as it goes (a collider
  // leaving its world takes its transform off the watch).
  for (size_t i = 1; i < components_.size(); ++i) components_[i].reset();
}

GameObject& GameObject::Create(std::string name) { return Create(Rt().scenes.GetActiveScene(), std::move(name)); }

GameObject& GameObject::Create(Scene& scene, std::string name) {
  auto* obj = new GameObject(scene, std::move(name));
  scene.objects_.emplace_back(obj);
  return *obj;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Taken before the move, which leaves c null. The component joins the list before Register, so a
  // lookup made from there already finds it.
  Component& ref = *c;
  components_.push_back(std::move(c));
  Rt().Register(ref);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // A root counts as having an active parent.
  UpdateActiveInHierarchy(transform.Parent() ? transform.Parent()->gameObject.activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // If the effective state stays the same, so does the subtree's: switching off a child under an
  // inactive parent ends here.
  if (now == activeInHierarchy_) return;
  // Flags of the whole subtree first, so callbacks see a settled hierarchy.
  RecycledVector<GameObject*> changed;
  struct Walk {
    static void Run(GameObject& o, bool parentOn, RecycledVector<GameObject*>& out) {
      bool on = parentOn && o.activeSelf_;
      // A child that is itself switched off stays off whichever way its parent goes, so the walk
      // skips everything below it.
      if (on == o.activeInHierarchy_) return;
      o.activeInHierarchy_ = on;
      out.push_back(&o);
      for (Transform* c : o.transform.Children()) Run(c->gameObject, on, out);
    }
  };
  Walk::Run(*this, parentActive, changed);
  Runtime& rt = Rt();
  for (GameObject* o : changed) {
    // A refresh earlier in this loop may have marked the object dead.
    if (!o->IsAlive()) continue;
    // Indexed with the size read afresh, so components added during a refresh don't invalidate the
    // loop.
    for (size_t i = 0; i < o->components_.size(); ++i) rt.RefreshComponent(*o->components_[i]);
  }
}

namespace {
template <class Match>
GameObject* FindFirst(Match&& match) {
  GameObject* found = nullptr;
  Rt().scenes.ForEachLoadedScene([&](Scene& s) {
    // The scene visit isn't cut short; once found is set, the remaining scenes fall straight
    // through.
    for (size_t i = 0; !found && i < s.Objects().size(); ++i) {
      GameObject* o = s.Objects()[i].get();
      if (o->IsAlive() && o->ActiveInHierarchy() && match(*o)) found = o;
    }
  });
  return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  return FindFirst([&](const GameObject& o) { return o.name == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  return FindFirst([&](const GameObject& o) { return o.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Rt().scenes.LoadedScenes())
    for (auto& o : s->objects_)
      if (o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
  return out;
}

void Destroy(GameObject* obj, float delay) {
  if (obj) Rt().QueueDestroy(*obj, delay);
}

void Destroy(Component* component, float delay) {
  if (!component) return;
  // The object refers to its transform for its whole life, so the transform can't go alone.
  if (component == &component->transform) {
    Rt().log.Error("Destroying a transform is not allowed; destroy its object instead: " + component->gameObject.name);
    return;
  }
  Rt().QueueDestroy(*component, delay);
}

void DontDestroyOnLoad(GameObject& obj) {
  Transform& root = obj.transform.Root();
  if (&root != &obj.transform) Rt().log.Warning("DontDestroyOnLoad only works for root objects; moving its root");
  Scene& survivor = Rt().scenes.DontDestroyScene();
  // A root already in the surviving scene is left alone, so repeating the call moves nothing.
  if (&root.gameObject.GetScene() != &survivor) root.gameObject.GetScene().MoveSubtree(root.gameObject, survivor);
}

}  // namespace engine
