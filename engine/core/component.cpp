/*
 * Binds each component to its object at construction and passes enabling and coroutine calls on to
 * the runtime, which holds the lifecycle and routine state.
 */
#include "engine/core/component.h"

#include "engine/core/runtime.h"

namespace engine {

// The object comes from a construction-time slot that must be filled before any component is
// built. The object reference is initialised first because the transform is read through it.
Component::Component() : gameObject(*detail::ConstructingObject()), transform(gameObject.transform) {}

Component::Component(Transform& self) : gameObject(*detail::ConstructingObject()), transform(self) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
  if (!hasSwitch_ || enabled_ == value) return;
  enabled_ = value;
  // Switching on before Awake only records the flag; switching off is always passed on.
  if (awoken_ || !value) Rt().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && gameObject.ActiveInHierarchy(); }

const RecycledString& Component::Name() const { return gameObject.name; }
const std::string& Component::Tag() const { return gameObject.tag; }
bool Component::CompareTag(std::string_view tag) const { return gameObject.tag == tag; }

Coroutine Behaviour::StartCoroutine(Routine routine) { return Rt().routines.Start(*this, std::move(routine)); }
void Behaviour::StopCoroutine(Coroutine handle) { Rt().routines.Stop(handle); }
void Behaviour::StopAllCoroutines() { Rt().routines.StopAll(*this); }

bool Coroutine::IsRunning() const { return Rt().routines.IsRunning(*this); }

}  // namespace engine
