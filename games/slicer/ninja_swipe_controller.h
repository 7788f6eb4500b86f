#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "games/slicer/ninja_ref_trails.h"
#include "toolkit/mono_singleton.h"

// Whether the player is cutting (the pointer is held), the trail's emission, and the angle of the last movement,
// sampled every timeInterval scaled seconds from the trail's position (0 degrees for an upward swipe).
class NinjaSwipeController : public MonoSingleton<NinjaSwipeController> {
 public:
  engine::Ref<engine::GameObject> TrailPrefab;
  engine::Ref<NinjaRefTrails> nft;
  bool isCutting = false;
  engine::Vector2 previousPos, currentPos;
  float angle = 0;
  float timeInterval = 0.3f;
  float timeElapsed = 0;
  float radiusCercle = 0.1f;

  void HideTrail();

  void Start() override;
  void Update() override;
};
