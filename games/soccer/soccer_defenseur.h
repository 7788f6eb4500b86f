#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class SoccerStatus;

// A field defender's side-to-side sway (from kick 10 on) and its turn to face the camera.
class SoccerDefenseur : public engine::MonoBehaviour {
 public:
  float delta = 10;
  float speed = 2;
  bool isGardien = false;
  bool stopMoveing = false;
  bool isSet = false;
  float minX = -0.6f;
  float maxX = 0.6f;
  float currentX = 0;
  float refX = 0;
  bool goingRight = false;
  engine::Ref<SoccerStatus> mSoccerStatus;
  engine::Ref<engine::Transform> LeftPos;
  engine::Ref<engine::Transform> RightPos;

  // Standing still before kick 10; from then on swaying at a speed that grows with the kick count, unless told
  // to stand.
  void SetDefenseurPosition(bool isNotMoving, float yAngle);
  void StopMoving() { stopMoveing = true; }
  void DestroDefenseur();

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> Parent;
  engine::Vector3 startPosition_;
};
