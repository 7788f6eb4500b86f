/*
 * Lets one collider with a listed tag through, then stays closed until Restore, which enabling
 * also calls. With an empty tag list nothing gets through.
 */
#include "toolkit/interactible_trigger.h"

#include <algorithm>

#include "engine/physics3d/collider.h"

void InteractibleTrigger::Restore() { interactable = true; }

void InteractibleTrigger::CallOnInteractedEvent() {
  if (!OnInteracted.Empty()) OnInteracted.Invoke();
}

void InteractibleTrigger::Awake() { InitInternal(); }

void InteractibleTrigger::OnEnable() { Restore(); }

void InteractibleTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!interactable) return;
  const std::string& tag = other.Tag();
  if (std::find(interactWithTags.begin(), interactWithTags.end(), tag) == interactWithTags.end()) return;
  // Closed before Interact runs, so a Restore called from inside it is not undone afterwards.
  interactable = false;
  Interact(other);
}
