#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "toolkit/swipe_direction.h"

// The tap-to-play overlay: the first press hides it and starts the match toward the host.
class Plov_TutorialController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> tapToPlay;
  engine::Ref<engine::CanvasGroup> swipeToJump;

  void Init();
  void GetTap();
  void GetSwipe(SwipeData data);
};
