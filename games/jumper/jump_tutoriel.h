#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A hint beside an enemy: showing it stops the enemy's patrol.
class JumpTutoriel : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> goTuto;

  void SetTuto();
};
