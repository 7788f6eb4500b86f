#pragma once
#include "engine/core/component.h"

// When its scene starts, hands the launch intent's "challenge_id" extra to the scene's backend client. Without an
// installed LaunchIntent it does nothing.
class DataNativeApp : public engine::Behaviour {
 public:
  void Start() override;
};
