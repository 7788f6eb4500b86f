#pragma once
#include <cstdint>
#include <functional>

#include "engine/curve/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_options.h"

namespace engine {

class Object;
namespace detail {
class TweenBase;
}

using TweenCallback = std::function<void()>;

// A handle to a running tween or sequence. Copies name the same tween; a handle whose tween was killed (or never
// existed) reads inactive and ignores every call. Settings are made right after creation, before the tween's first
// frame; a tween placed in a sequence is driven by it and cannot be controlled on its own.
//
// Callbacks, in frame order: start (first frame after the delay), update (every frame it moves), step complete (each
// loop), complete (once, at the end), kill (when it goes away, completed or not). A killed tween runs no callback but
// its kill callback. Failures in callbacks are logged and go no further.
class TweenHandle {
 public:
  TweenHandle() = default;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played, delay excluded, loops included.
  float Elapsed() const;
  // One loop's length; for speed-based tweens known once the tween has started.
  float Duration() const;
  int CompletedLoops() const;

  // Without complete the tween stops where it is; with it the tween first jumps to its end (complete runs once).
  void Kill(bool complete = false) const;
  // Jumps to the end now. An infinite loop ends at the end of its current loop.
  void Complete() const;
  // Back to the start (delay included) and playing.
  void Restart() const;

  uint64_t Id() const { return (static_cast<uint64_t>(generation_) << 32) | slot_; }
  bool operator==(const TweenHandle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

  // Internal.
  TweenHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  detail::TweenBase* Resolve() const;

 protected:
  void SetEaseImpl(Ease ease, float overshoot, float period) const;
  void SetEaseCurveImpl(const AnimationCurve& curve) const;
  void SetDelayImpl(float seconds) const;
  void SetLoopsImpl(int loops, LoopType type) const;
  void SetUnscaledImpl(bool unscaled) const;
  void SetSpeedBasedImpl(bool speedBased) const;
  void SetRelativeImpl(bool relative) const;
  void SetAutoKillImpl(bool autoKill) const;
  void SetTargetImpl(const Object& target) const;
  void SetTargetKeyImpl(const void* key) const;
  void SetCallback(int which, TweenCallback callback) const;
  void PauseImpl() const;
  void PlayImpl() const;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class Self>
class TweenOps : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;
  explicit TweenOps(const TweenHandle& h) : TweenHandle(h) {}

  Self SetEase(Ease ease, float overshootOrAmplitude = Easing::kDefaultOvershoot, float period = 0) const {
    SetEaseImpl(ease, overshootOrAmplitude, period);
    return self();
  }
  // The curve, read from 0 to its last key's time, shapes the progress.
  Self SetEase(const AnimationCurve& curve) const {
    SetEaseCurveImpl(curve);
    return self();
  }
  Self SetDelay(float seconds) const {
    SetDelayImpl(seconds);
    return self();
  }
  // loops: total number of plays; -1 plays forever (counted as one play inside a sequence).
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
    SetLoopsImpl(loops, type);
    return self();
  }
  // Unscaled tweens go on at time scale 0.
  Self SetUnscaled(bool unscaled = true) const {
    SetUnscaledImpl(unscaled);
    return self();
  }
  // The duration given at creation becomes a speed (units, degrees or path length per second).
  Self SetSpeedBased(bool speedBased = true) const {
    SetSpeedBasedImpl(speedBased);
    return self();
  }
  // The end value becomes an offset from the start value.
  Self SetRelative(bool relative = true) const {
    SetRelativeImpl(relative);
    return self();
  }
  // A tween that is not auto-killed stays after completing and can be restarted.
  Self SetAutoKill(bool autoKill) const {
    SetAutoKillImpl(autoKill);
    return self();
  }
  // The tween stops (silently) once the target dies, and is found by kills by target. Tweens made on components set
  // their component as target already.
  Self SetTarget(const Object& target) const {
    SetTargetImpl(target);
    return self();
  }
  // A key for kills by target, without a life to watch.
  Self SetTargetKey(const void* key) const {
    SetTargetKeyImpl(key);
    return self();
  }
  Self OnStart(TweenCallback f) const { return Set(0, std::move(f)); }
  Self OnUpdate(TweenCallback f) const { return Set(1, std::move(f)); }
  Self OnStepComplete(TweenCallback f) const { return Set(2, std::move(f)); }
  Self OnComplete(TweenCallback f) const { return Set(3, std::move(f)); }
  Self OnKill(TweenCallback f) const { return Set(4, std::move(f)); }
  Self Pause() const {
    PauseImpl();
    return self();
  }
  Self Play() const {
    PlayImpl();
    return self();
  }

 private:
  Self self() const { return Self(slot_, generation_); }
  Self Set(int which, TweenCallback f) const {
    SetCallback(which, std::move(f));
    return self();
  }
};

class Tween : public TweenOps<Tween> {
 public:
  Tween() = default;
  Tween(uint32_t slot, uint32_t generation) : TweenOps(slot, generation) {}
  Tween(const TweenHandle& h) : TweenOps(h) {}  // NOLINT

  // Starts from this value instead of the current one (it is applied when the tween starts). The type must match
  // the tweened value; a mismatch is logged and ignored.
  Tween From(float value) const;
  Tween From(Vector2 value) const;
  Tween From(Vector3 value) const;
  Tween From(Vector4 value) const;
  Tween From(Color value) const;
  Tween From(Quaternion value) const;
};

}  // namespace engine
