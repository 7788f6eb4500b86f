/*
 * Moves a transform's local position along two single-axis legs, one after the other. Start orders
 * the legs and gives each its time; Tick reads a leg's origin only as that leg begins, so the
 * second goes on from where the first ended, and the completion runs after both.
 */
#include "games/maze_chase/pen_slide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "games/maze_chase/wux_p_animator_controller.h"

void PenSlide::Start(engine::Transform& holder, engine::Vector3 target, bool isOut, float contentMoveSpeed,
                     float speedMod, WUX_P_AnimatorController* view, std::function<void()> onComplete) {
  const engine::Vector3 at = holder.LocalPosition();
  const float legTime = speedMod > 0 ? contentMoveSpeed / speedMod : 0;
  const Leg x{0, target.x, at.x != target.x ? legTime : 0, isOut ? AnimMoveDir::Left : AnimMoveDir::Right};
  const Leg y{1, target.y, at.y != target.y ? legTime : 0, isOut ? AnimMoveDir::Up : AnimMoveDir::Down};
  legs_[0] = isOut ? x : y;
  legs_[1] = isOut ? y : x;
  holder_ = &holder;
  view_ = view;
  leg_ = 0;
  legStarted_ = false;
  elapsed_ = 0;
  onComplete_ = std::move(onComplete);
  active_ = true;
}

void PenSlide::Tick() {
  if (!active_) return;
  engine::Transform* holder = holder_.Get();
  if (!holder) {
    active_ = false;
    return;
  }
  float dt = engine::Rt().time.DeltaTime();
  while (leg_ < 2) {
    const Leg& leg = legs_[leg_];
    engine::Vector3 local = holder->LocalPosition();
    if (!legStarted_) {
      legStarted_ = true;
      from_ = leg.axis == 0 ? local.x : local.y;
      elapsed_ = 0;
      if (view_) view_->SetupMoveDir(leg.facing);
    }
    elapsed_ += dt;
    // The first leg stepped takes the whole frame time. A leg that begins later in the same frame
    // starts at zero, so time left over from the one before is dropped, while a zero-length leg
    // still finishes at once.
    dt = 0;
    const float t = leg.duration > 0 ? std::min(1.0f, elapsed_ / leg.duration) : 1.0f;
    (leg.axis == 0 ? local.x : local.y) = from_ + (leg.to - from_) * t;
    holder->SetLocalPosition(local);
    if (t < 1) return;
    ++leg_;
    legStarted_ = false;
  }
  active_ = false;
  // The completion may start the next slide: it is moved out first.
  std::function<void()> done = std::move(onComplete_);
  onComplete_ = nullptr;
  if (done) done();
}
