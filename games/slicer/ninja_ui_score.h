#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The two scores as numbers, and the player's on the end screen.
class NinjaUIScore : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> tPlayer, tEndPlayer, tGhost;

  void Update() override;

 private:
  int32_t shownPlayer_ = -1, shownGhost_ = -1;
};
