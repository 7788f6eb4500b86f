#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/curve/animation_curve.h"
#include "games/arena_shooter/tutorial_item.h"

// Shows the input hint and starts the match at the first joystick input: time runs, "start" goes out, and the
// hint shrinks away.
class QEX_TutorialController : public engine::MonoBehaviour {
 public:
  static constexpr const char* dragonRoar = "dragonRoar";

  engine::Ref<Quillo::UI::TutorialItem> item;
  float scaleTime = 0.3f;
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  // True while the hint waits for the first input.
  bool IsUpdateLoopEnabled = false;

  void Init();
  void Update() override;
  void OnDestroy() override;
};
