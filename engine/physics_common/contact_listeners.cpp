/*
 * Builds a collider's listener list from its own object and, if given, its body's object, and
 * keeps it until a stamp of either changes. Refresh compares cheap counts within a pass and full
 * stamps in a new one.
 */
#include "engine/physics_common/contact_listeners.h"

#include "engine/core/game_object.h"

namespace engine {

// Components are appended, with ever larger ids: any addition or removal changes the count or the last id.
ContactListeners::Stamp ContactListeners::StampOf(const GameObject* object) {
  if (!object) return {};
  const auto& components = object->Components();
  // back() needs a non-empty list; the object's transform is itself among the components.
  return {object, components.size(), components.back()->GetInstanceID()};
}

void ContactListeners::Collect(const GameObject& object, Skip skip, RecycledVector<Component*>& out) {
  for (const auto& owned : object.Components()) {
    Component* c = owned.get();
    if (c != &object.transform && !skip(*c)) out.push_back(c);
  }
}

bool ContactListeners::Refresh(const GameObject& own, const GameObject* body, Skip skip, uint64_t pass) {
  // The body is compared too, since it can change while both counts stay equal.
  if (pass == pass_ && body == body_.object && own.Components().size() == own_.count &&
      (!body || body->Components().size() == body_.count))
    return !list_.empty();
  pass_ = pass;
  Stamp ownNow = StampOf(&own), bodyNow = StampOf(body);
  if (ownNow == own_ && bodyNow == body_) return !list_.empty();
  own_ = ownNow;
  body_ = bodyNow;
  list_.clear();
  // Own listeners go first, so they hear a contact before the body's.
  Collect(own, skip, list_);
  if (body) Collect(*body, skip, list_);
  return !list_.empty();
}

}  // namespace engine
