#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Developer tool: a list of buttons, one per preset host command; the list goes away after one choice.
class RNMessageSimulator : public engine::Behaviour {
 public:
  // A template whose root carries an RNMessageButton.
  engine::Prefab messageButtonPrefab;
  engine::Ref<engine::Transform> messageButtonsHolder;
  std::vector<std::string> messages;

  void Start() override;

 private:
  void OnButtonClicked();
};
