#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "games/maze_chase/anim_move_dir.h"

class WUX_P_AnimatorController;

// An enemy's look sliding between the pen's door and the inside of the pen: two legs of its local position, one
// axis each, x then y out of the pen and y then x into it. A leg of non-zero length lasts contentMoveSpeed /
// speedMod seconds (scaled), one of zero length none; as a leg starts the look faces its way. Advanced by its
// owner each frame; killing it drops the completion.
class PenSlide {
 public:
  void Start(engine::Transform& holder, engine::Vector3 target, bool isOut, float contentMoveSpeed, float speedMod,
             WUX_P_AnimatorController* view, std::function<void()> onComplete);
  void Kill() { active_ = false; }
  bool Active() const { return active_; }
  void Tick();

 private:
  struct Leg {
    int axis;  // 0 x, 1 y
    float to;
    float duration;
    AnimMoveDir facing;
  };
  engine::Ref<engine::Transform> holder_;
  WUX_P_AnimatorController* view_ = nullptr;
  Leg legs_[2] = {};
  int leg_ = 0;
  bool legStarted_ = false;
  float from_ = 0;
  float elapsed_ = 0;
  bool active_ = false;
  std::function<void()> onComplete_;
};
