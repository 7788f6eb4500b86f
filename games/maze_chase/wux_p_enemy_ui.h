#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The opponent's corner of the HUD: name and score, the score shown within the challenge's target.
class WUX_P_EnemyUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> enemyName;
  engine::Ref<engine::Text> enemyScore;

  void SetScore(int32_t score);
  void SetName(std::string_view name) { enemyName->SetText(name); }
  // The value the label shows for a score and a target: 0 below zero, the target above it. A target below zero (a
  // bad one from the host) counts as 0, so the label never shows a negative score.
  static int32_t Shown(int32_t score, int32_t target);
};
