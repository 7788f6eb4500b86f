#pragma once
#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/math/vector3.h"

// Plays the hoop game through injected input only, as a person would: it watches the ball and the hoop, swipes
// up when the ball waits, and taps the power button once when it has one.
class HoopAutoplay : public engine::MonoBehaviour {
 public:
  enum class Aim { Good, Bad };
  Aim aim = Aim::Good;
  bool usePower = false;
  // Real seconds it looks at a waiting ball before it swipes.
  float thinkTime = 0.35f;
  // Where swipes start on the screen, in pixels.
  float swipeStartX = 540;
  float swipeStartY = 250;
  int swipeFrames = 6;

  int swipes = 0;
  bool powerTapped = false;

  void Update() override;

 private:
  bool TryPower();
  void Swipe();
  double readySince_ = -1;
  bool swiped_ = false;
  bool haveHoop_ = false;
  engine::Vector3 lastHoop_;
  engine::Vector3 hoopVelocity_;
};

// Adds the autoplay to a freshly loaded hoop scene (nothing for Off).
void AttachHoopAutoplay(engine::Scene& scene, AutoplayMode mode);
