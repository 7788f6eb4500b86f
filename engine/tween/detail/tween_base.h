#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/recycled_memory.h"
#include "engine/curve/animation_curve.h"
#include "engine/tween/tween.h"

namespace engine {
class TweenManager;
}

namespace engine::detail {

class SequenceTween;

// The timeline every tween shares: delay, loops, callbacks, the target's life. Subclasses render a position of one
// loop and read their start values when the tween starts.
class TweenBase {
 public:
  virtual ~TweenBase() = default;
  // Tweens are made while scenes play (a pop-up per hit): their memory is recycled.
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { RecycledFree(p, size); }

  // Hot state first: the frame pass reads little else.
  double duration = 0;
  double elapsed = 0;  // delay excluded, loops included
  double delay = 0;
  double delayElapsed = 0;
  int loops = 1;
  int completedLoops = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool completeFired = false;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;
  bool autoKill = true;
  float overshoot = Easing::kDefaultOvershoot;
  float period = 0;
  SequenceTween* parent = nullptr;
  TweenManager* manager = nullptr;
  std::shared_ptr<LifeBlock> targetLife;
  const void* targetKey = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;
  // Callbacks and a curve ease live apart: most tweens have neither, and the frame pass stays on fewer cache lines.
  struct Extras {
    TweenCallback callbacks[5];  // start, update, step complete, complete, kill
    std::optional<AnimationCurve> easeCurve;
    static void* operator new(std::size_t size) { return RecycledAllocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { RecycledFree(p, size); }
  };
  std::unique_ptr<Extras> extras;
  Extras& MutableExtras() {
    if (!extras) extras = std::make_unique<Extras>();
    return *extras;
  }
  const AnimationCurve* EaseCurve() const { return extras && extras->easeCurve ? &*extras->easeCurve : nullptr; }

  enum Callback { kStart, kUpdate, kStepComplete, kComplete, kKill };

  virtual bool IsSequence() const { return false; }
  // Reads start values; false when the tween cannot run (its target is gone).
  virtual bool Startup() = 0;
  // Renders a position in [0, duration] of the given loop (already turned around for yoyo).
  virtual void Render(double position, int loopIndex) = 0;
  // A sequence rewinds its children when a restart loop begins.
  virtual void OnLoopStart(int /*loopIndex*/) {}
  // The length a sequence gives this tween, delay and loops included.
  double FullLength() const;
  bool TargetDead() const { return targetLife && !targetLife->alive; }

  // One frame of a top-level tween.
  void Update(double dt);
  // Starts the tween if it has not started: reads start values, runs the start callback. False when it was killed.
  bool EnsureStarted(bool fireCallbacks);
  // Moves the playhead to a time since start (delay excluded). Going backwards rewinds silently.
  void Goto(double target, bool fireCallbacks);
  void GotoEnd(bool fireCallbacks);
  void Rewind();
  // Marks killed and runs the kill callback.
  void Kill(bool fireKillCallback);
  // Runs a callback; a failure is logged. False when the tween was killed by it.
  bool Fire(Callback which);
  // Runs any callback of this tween the same way.
  bool FireFunction(TweenCallback& f);
  // Killed, or inside a killed sequence.
  bool Dead() const;
  float EasedProgress(double position) const;

 private:
  void RenderLoop(double position, int loopIndex);
};

}  // namespace engine::detail
