#pragma once
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

// A canvas group's alpha moving to a value over a time with an ease, advanced by its owner each frame (scaled time,
// or real time for fades that must go on while the game is frozen). It allocates nothing, so the screens that fade
// in and out all match long keep frames allocation-free.
class GroupFade {
 public:
  // Starts from the group's alpha now; a previous fade of this object is dropped.
  void Start(engine::CanvasGroup* group, float to, float duration, engine::Ease ease, bool unscaled = false);
  void Kill() { active_ = false; }
  bool Active() const { return active_; }
  // Moves the alpha on; true in the frame the fade reaches its end.
  bool Tick();

 private:
  engine::Ref<engine::CanvasGroup> group_;
  float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
  engine::Ease ease_ = engine::Ease::Linear;
  bool unscaled_ = false;
  bool active_ = false;
};
