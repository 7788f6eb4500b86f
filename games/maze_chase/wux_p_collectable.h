#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/maze_chase/subscription.h"
#include "games/maze_chase/wux_p_effect_controller.h"
#include "games/maze_chase/wux_p_trigger.h"

// One pickup of the maze board, taken when the hero enters its trigger; in power mode it is the power item.
class WUX_P_Collectable : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> bananaVisual;
  // The power item's look; may be absent.
  engine::Ref<engine::Transform> powerVisual;
  engine::Ref<WUX_P_Trigger> trigger;
  engine::Ref<engine::Transform> visual;
  engine::Ref<WUX_P_EffectController> effectController;
  int32_t score = 0;
  bool isEnabled = false;

  engine::Event<WUX_P_Collectable*> OnReuse;
  engine::Event<WUX_P_Collectable*> OnCollect;
  engine::Event<WUX_P_Collectable*> OnCollectPower;

  int32_t Score() const { return score; }
  bool IsPowerMode() const { return isPowerMode_; }
  void SetIsPowerMode(bool value);

  void Init();
  void Reuse(bool showParticle);

 private:
  void OnEntered();
  void ShowModeLook();
  bool isPowerMode_ = false;
  Subscription<engine::Transform*> entries_;
};
