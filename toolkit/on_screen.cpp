/*
 * Both helpers accept absence: a name that is not found gives null, and an empty reference counts
 * as not showing.
 */
#include "toolkit/on_screen.h"

engine::GameObject* FindObjectUnder(engine::GameObject& root, std::string_view name) {
  engine::Transform* found = root.transform.FindDeep(name);
  return found ? &found->gameObject : nullptr;
}

bool Shows(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }
