#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "games/maze_chase/subscription.h"
#include "toolkit/swipe_direction.h"

// The swipe tutorial: shown when play opens and after each lost life, completed by the next four-way swipe.
class WUX_P_TutoralController : public engine::MonoBehaviour {
 public:
  engine::Event<> OnTutorComplete;
  engine::Event<> OnStartTutorComplete;

  // With the start square only for the first tutorial.
  void InitTutor(bool isFullTutorial);

 private:
  void OnSwipe();
  Subscription<SwipeData> swipes_;
};
