#pragma once
#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

// Plays the hoop game through injected swipes and taps only, from what the screen shows: the ball and the hoop
// where they are drawn, the panels, the countdown's picture and the power button. Its swipes come from the
// throw's design (how a swipe's length and lean make the throw), not from the game's own curves.
class HoopAutoplay : public engine::MonoBehaviour {
 public:
  enum class Aim { Good, Bad };
  Aim aim = Aim::Good;
  bool usePower = false;
  // Real seconds it looks at a waiting ball before it swipes.
  float thinkTime = 0.35f;
  int swipeFrames = 6;

  int swipes = 0;
  bool powerTapped = false;

  void Update() override;

 private:
  enum class Screen { Waiting, Tutorial, Countdown, Play, Over };
  bool Resolve();
  Screen WhatShows() const;
  bool BallWaits();
  bool PowerLooksReady() const;
  void TapPower();
  void Swipe();

  engine::Ref<engine::Transform> ball_;
  engine::Ref<engine::Renderer> ballLook_;
  engine::Ref<engine::Transform> hoop_;
  engine::Ref<engine::GameObject> panelInGame_, panelTuto_, panelDecount_, panelEnd_, panelBonus_;
  engine::Ref<engine::Image> countdown_;
  engine::Ref<engine::Image> powerButton_;
  double waitingSince_ = -1;
  double swipedAt_ = -1;
  bool haveBall_ = false;
  engine::Vector3 lastBall_;
  bool haveHoop_ = false;
  engine::Vector3 lastHoop_;
  engine::Vector3 hoopVelocity_;
};

// Adds the autoplay to a freshly loaded hoop scene (nothing for Off).
void AttachHoopAutoplay(engine::Scene& scene, AutoplayMode mode);
