#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/squad_tactics/wux_unit_stats.h"

// A shop card: one unit kind's look, name, price and badges; a press asks to buy it.
class WUX_UnitUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Button> pressButton;
  engine::Ref<engine::Image> BG;
  engine::Ref<engine::Animator> IdleAnimator;
  engine::Ref<engine::Text> cost;
  engine::Ref<engine::Text> unitName;
  // Badges: melee, ranged, swims.
  engine::Ref<engine::Transform> inf;
  engine::Ref<engine::Transform> range;
  engine::Ref<engine::Transform> canSwim;
  engine::Event<WUX_UnitUI*> OnUnitPress;
  WUX_UnitStatsRef CurrentStats;

  void Init(WUX_UnitStatsRef stats);
  void Press() { OnUnitPress.Invoke(this); }
};
