#pragma once
#include <cstdint>

#include "bridge/power.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/mono_singleton.h"

// The shots the host's "power_1" grants: value shots, counted by tryShoot; the companion ship shows while shots
// remain and fades out after the last one.
class JumpPowerController : public MonoSingleton<JumpPowerController> {
 public:
  int32_t count = 1;
  // Shots granted; -1 once the player died.
  float value = 4;
  float currentValue = 0;
  bool inPower = false;
  engine::Ref<engine::GameObject> spaceShipPlayer;
  engine::Ref<engine::SpriteRenderer> mSpriteRSpaceShip;
  int32_t tryShoot = 0;
  bool isFading = false;
  bool isFaded = false;
  float timeElapsed = 0;
  float maxTime = 1.5f;
  // "usedPower" already sent.
  bool isSended = false;

  // The integer part of the grant minus the shots fired; a grant beyond the 32-bit range counts as its end.
  int32_t shootLeft() const;

  void SetPower(const Power& power);
  // Counts a shot when one is left and play is on.
  bool ClickPower();

  void Start() override;
  void Update() override;
};
