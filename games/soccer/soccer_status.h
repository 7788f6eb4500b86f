#pragma once
#include "engine/core/component.h"
#include "games/soccer/soccer_def_position.h"
#include "games/soccer/soccer_distance_camera.h"

// What happened to a field defender: the ball hit it.
class SoccerStatus : public engine::MonoBehaviour {
 public:
  bool isTouched = false;
  SoccerDefPosition sDefPos = SoccerDefPosition::NOT_ASSIGN;
  SoccerDistanceCamera sCamera = SoccerDistanceCamera::NOT_ASSIGN;
};
