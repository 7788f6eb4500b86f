#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"

class ShieldFadeOut;
struct Power;

// The granted shield: the first obstacle contact while it is ready starts it, and for its value in seconds every
// contact is absorbed.
class ShieldPower : public engine::MonoBehaviour {
 public:
  // The power icon once the shield is spent (70/255).
  static constexpr float kSpentIconAlpha = 0.27450982f;
  // The bubble fades over the shield's last seconds.
  static constexpr float kFadeSeconds = 2;

  int32_t count = 0;
  float value = 0;
  float currentValue = 0;
  bool inShield = false;
  engine::Ref<engine::CanvasGroup> power;
  engine::Ref<engine::SpriteRenderer> shield;
  engine::Ref<ShieldFadeOut> mShieldFadeOut;

  void Update() override;

  void SetPower(const Power& granted);
  bool ActivatePower();
  void SetPowerAlpha(float alpha);
  void SetShieldAlpha(float alpha);
};
