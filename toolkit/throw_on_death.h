#pragma once
#include <string>
#include <vector>

#include "toolkit/i_deadable.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// One frame after the death of the IDeadable on its object, blows away the loose bodies within detectRadius
// (tags in ignoreTags excepted): an explosion impulse of throwForce from its position with linear falloff to the
// radius and an upward modifier of 0.5.
class ThrowOnDeath : public engine::MonoBehaviour {
 public:
  float throwForce = 50;
  float detectRadius = 1;
  std::vector<std::string> ignoreTags;
  engine::Ref<IDeadable> deadable;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ThrowNextFrame();
  engine::Event<>::Id subscription = 0;
};
