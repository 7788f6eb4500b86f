#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "toolkit/cached_instance.h"
#include "toolkit/mono_singleton.h"

class GenericGameController;
class JumpPlayerJump;
class JumpScoreController;

// The camera that only climbs: each physics step it eases toward a target above the player's best height (lower
// during a spaceship ride), sets the score from its height, and holds the death line a screen below the view;
// after the death it drops away 80 below the player.
class JumpLerpCameraToPos : public MonoSingleton<JumpLerpCameraToPos> {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Vector3 currentPosCam, targetPosCam, startPos;
  engine::Ref<engine::GameObject> DeadBar;
  float speed = 2;
  engine::Ref<JumpPlayerJump> player;
  bool inDead = false;
  // How far the camera sinks below its target during a ride, up to 15.
  float currentValueBelow = 0;
  engine::Vector3 belowCameraSpaceShip{0, -15, 0};

  void AddNewPos(float yDist);
  void ResetCameraPos();
  // The world height one screen below the view's bottom edge.
  float DeathLineY() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  void Place(engine::Vector3 position);
  CachedInstance<GenericGameController> game_;
  CachedInstance<JumpScoreController> scores_;
};
