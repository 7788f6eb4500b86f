#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/rigidbody.h"

// The two halves of a cut food.
class NinjaRefFruitSliced : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Rigidbody> rb1, rb2;
};
