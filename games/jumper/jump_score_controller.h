#pragma once
#include <cstdint>

#include "engine/core/ref.h"
#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

class GenericGameController;
class JumpPlayerJump;
class JumpSimulateGhost;
class JumpUIController;

// The player's score (the camera's height, set by the camera) and the ghost's, eased for its label.
class JumpScoreController : public MonoSingleton<JumpScoreController> {
 public:
  int32_t score = 0;
  // The ghost's score so far.
  int32_t ghostScore = 0;
  // The ghost score shown, easing toward ghostScore.
  float currentScore = 0;
  float speed = 5;
  engine::Ref<JumpPlayerJump> player;

  void UpdateScore(int32_t newScore);
  void UpdateGhostScore(int32_t newScore);
  void SetMaxGhostScore(int32_t newScore);

  void Start() override;
  void Update() override;

 private:
  CachedInstance<GenericGameController> game_;
  CachedInstance<JumpSimulateGhost> ghost_;
  CachedInstance<JumpUIController> ui_;
};
