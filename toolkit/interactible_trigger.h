#pragma once
#include <string>
#include <vector>

#include "toolkit/i_restorable.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Collider;
}

// A trigger that fires once for colliders whose object carries one of interactWithTags, and is re-armed each time
// its object is enabled. A subclass may set interactable back inside Interact to stay armed.
class InteractibleTrigger : public engine::MonoBehaviour, public IRestorable {
 public:
  std::vector<std::string> interactWithTags;
  bool interactable = true;
  engine::Event<> OnInteracted;

  // Re-arms; subclasses extend it to put their pieces back.
  void Restore() override;
  void CallOnInteractedEvent();

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  virtual void Interact(engine::Collider& other) = 0;
  // The creation-time snapshot of a subclass.
  virtual void InitInternal() {}
};
