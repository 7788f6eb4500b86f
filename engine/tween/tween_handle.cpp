/*
 * Carries out the calls made on tween handles and builds sequences. A handle holds only a slot and
 * a generation, so each call first resolves them to the tween in the current runtime's manager and
 * does nothing if that fails. Settings are then written into the tween, while calls that control
 * playback must first pass TopLevel, which turns away legs of a sequence. Sequence calls let
 * Joinable claim a tween before placing it on the timeline, and return the handle so that calls
 * can be chained.
 */
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/tween/detail/sequence_tween.h"
#include "engine/tween/detail/value_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace {

// Nested tweens move with their sequence; controlling one alone would tear the timeline.
bool TopLevel(detail::TweenBase* t) {
  // A missing or dead tween is refused silently, a leg with a warning. After true the pointer can
  // be used without another check.
  if (!t || t->Dead()) return false;
  if (t->parent) {
    if (t->manager) t->manager->Rt().log.Warning("A tween inside a sequence is controlled by its sequence");
    return false;
  }
  return true;
}

}  // namespace

detail::TweenBase* TweenHandle::Resolve() const {
  // Generation 0 marks a handle that never named a tween. Without a runtime or a manager the
  // result is null as well, so callers must test it.
  if (generation_ == 0) return nullptr;
  Runtime* rt = Runtime::CurrentOrNull();
  TweenManager* m = rt ? rt->FindSystem<TweenManager>() : nullptr;
  return m ? m->Resolve(slot_, generation_) : nullptr;
}

bool TweenHandle::IsActive() const {
  detail::TweenBase* t = Resolve();
  return t && !t->Dead();
}

bool TweenHandle::IsPlaying() const {
  detail::TweenBase* t = Resolve();
  if (!t || t->Dead() || t->complete) return false;
  // A leg plays only if everything above it does: its own flag stays true while its sequence is
  // paused.
  for (; t; t = t->parent)
    if (!t->playing) return false;
  return true;
}

bool TweenHandle::IsComplete() const {
  detail::TweenBase* t = Resolve();
  return t && !t->Dead() && t->complete;
}

float TweenHandle::Elapsed() const {
  detail::TweenBase* t = Resolve();
  return t ? static_cast<float>(t->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
  detail::TweenBase* t = Resolve();
  return t ? static_cast<float>(t->duration) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
  detail::TweenBase* t = Resolve();
  return t ? t->completedLoops : 0;
}

void TweenHandle::Kill(bool complete) const {
  detail::TweenBase* t = Resolve();
  if (!TopLevel(t)) return;
  // The jump comes before the kill because the complete callback can only run while the tween is
  // alive. If it throws, the failure is reported and the tween is still killed.
  try {
    if (complete) t->GotoEnd(true);
  } catch (...) {
    t->manager->Rt().ReportFailure("tween", std::current_exception());
  }
  t->Kill(true);
}

void TweenHandle::Complete() const {
  detail::TweenBase* t = Resolve();
  if (!TopLevel(t)) return;
  try {
    t->GotoEnd(true);
  } catch (...) {
    t->manager->Rt().ReportFailure("tween", std::current_exception());
    // After a failure the tween goes even if auto-kill is off.
    t->Kill(false);
    return;
  }
  // A tween kept by SetAutoKill(false) stays here, complete, and can be restarted.
  if (t->complete && t->autoKill) t->Kill(true);
}

void TweenHandle::Restart() const {
  detail::TweenBase* t = Resolve();
  if (!TopLevel(t)) return;
  t->Rewind();
  t->delayElapsed = 0;
  t->playing = true;
  // A tween that has not started has no value to put back, so resetting the clock is enough.
  // Otherwise the code below returns the target to its start within this call.
  if (!t->started || t->duration <= 0) return;
  try {
    t->Goto(0, false);
    t->OnLoopStart(0);
  } catch (...) {
    t->manager->Rt().ReportFailure("tween", std::current_exception());
    t->Kill(false);
  }
}

void TweenHandle::SetEaseImpl(Ease ease, float overshoot, float period) const {
  if (detail::TweenBase* t = Resolve()) {
    t->ease = ease;
    t->overshoot = overshoot;
    t->period = period;
    // The latest SetEase wins: a curve set earlier would otherwise remain beside the named ease.
    if (t->extras) t->extras->easeCurve.reset();
  }
}

void TweenHandle::SetEaseCurveImpl(const AnimationCurve& curve) const {
  if (detail::TweenBase* t = Resolve()) t->MutableExtras().easeCurve = curve;
}

void TweenHandle::SetDelayImpl(float seconds) const {
  // Written as a test for greater than zero, so NaN becomes 0 just as negative delays do.
  if (detail::TweenBase* t = Resolve()) t->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
  if (detail::TweenBase* t = Resolve()) {
    // Every negative count becomes -1, the mark for endless, and 0 becomes one play.
    t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    t->loopType = type;
  }
}

void TweenHandle::SetUnscaledImpl(bool unscaled) const {
  if (detail::TweenBase* t = Resolve()) t->unscaled = unscaled;
}

void TweenHandle::SetSpeedBasedImpl(bool speedBased) const {
  // Once started, the length has been worked out and a switch would come too late; a sequence has
  // no distance to measure.
  if (detail::TweenBase* t = Resolve(); t && !t->started && !t->IsSequence()) t->speedBased = speedBased;
}

void TweenHandle::SetRelativeImpl(bool relative) const {
  if (detail::TweenBase* t = Resolve(); t && !t->started) t->relative = relative;
}

void TweenHandle::SetAutoKillImpl(bool autoKill) const {
  if (detail::TweenBase* t = Resolve()) t->autoKill = autoKill;
}

void TweenHandle::SetTargetImpl(const Object& target) const {
  if (detail::TweenBase* t = Resolve()) {
    // The address serves to find the tween by target, the life to notice that the target has died.
    t->targetKey = &target;
    t->targetLife = target.Life();
  }
}

void TweenHandle::SetTargetKeyImpl(const void* key) const {
  if (detail::TweenBase* t = Resolve()) t->targetKey = key;
}

void TweenHandle::SetCallback(int which, TweenCallback callback) const {
  // The index follows TweenOps: 0 start, 1 update, 2 step complete, 3 complete, 4 kill. A second
  // callback for the same event replaces the first.
  if (detail::TweenBase* t = Resolve(); t && which >= 0 && which < 5) t->MutableExtras().callbacks[which] = std::move(callback);
}

void TweenHandle::PauseImpl() const {
  detail::TweenBase* t = Resolve();
  if (TopLevel(t)) t->playing = false;
}

void TweenHandle::PlayImpl() const {
  detail::TweenBase* t = Resolve();
  if (TopLevel(t)) t->playing = true;
}

namespace {
Tween SetFrom(const Tween& h, detail::ValueKind kind, detail::TweenValue value) {
  // The cast gives null for a stale handle as well as for a sequence, and both are passed over
  // without a warning.
  auto* t = dynamic_cast<detail::ValueTween*>(h.Resolve());
  if (!t || t->started) return h;
  if (t->kind != kind) {
    t->manager->Rt().log.Warning("Tween From value of the wrong type ignored");
    return h;
  }
  t->from = value;
  t->hasFrom = true;
  // Clearing this has the start value taken anew, now with the given one in place.
  t->captured = false;
  return h;
}
}  // namespace

Tween Tween::From(float v) const { return SetFrom(*this, detail::ValueKind::Float, detail::Pack(v)); }
Tween Tween::From(Vector2 v) const { return SetFrom(*this, detail::ValueKind::Vector2, detail::Pack(v)); }
Tween Tween::From(Vector3 v) const { return SetFrom(*this, detail::ValueKind::Vector3, detail::Pack(v)); }
Tween Tween::From(Vector4 v) const { return SetFrom(*this, detail::ValueKind::Vector4, detail::Pack(v)); }
Tween Tween::From(Color v) const { return SetFrom(*this, detail::ValueKind::Color, detail::Pack(v)); }
Tween Tween::From(Quaternion v) const { return SetFrom(*this, detail::ValueKind::Quaternion, detail::Pack(v)); }

// Sequences.

Sequence Sequence::Create() {
  auto& seq = Rt().System<TweenManager>().Create<detail::SequenceTween>();
  return Sequence(seq.slot, seq.generation);
}

namespace {
detail::SequenceTween* AsSequence(const TweenHandle& h) { return dynamic_cast<detail::SequenceTween*>(h.Resolve()); }

// A tween can join a sequence while it is new and on its own.
detail::TweenBase* Joinable(detail::SequenceTween& seq, const TweenHandle& h) {
  detail::TweenBase* t = h.Resolve();
  if (!t || t->Dead()) return nullptr;
  // A sequence cannot contain itself, and a tween has only one parent.
  if (t == &seq || t->parent || t->started) {
    seq.manager->Rt().log.Warning("A tween that is running or in a sequence cannot join another sequence");
    return nullptr;
  }
  // An endless leg would have no end for later legs to follow, so it plays once.
  if (t->loops < 0) t->loops = 1;
  if (t->speedBased) {
    if (auto* v = dynamic_cast<detail::ValueTween*>(t)) {
      v->Capture();
      // Until here the duration holds a speed: a distance of 10 at speed 5 becomes 2 s. Speed 0
      // gives length 0 and avoids the division.
      v->duration = v->duration > 0 ? v->Distance() / v->duration : 0;
      // Only the length is kept from this early reading. Legs before this one may move the target
      // first, so the start value is read again when the leg begins.
      if (!v->hasFrom) v->captured = false;
    }
    t->speedBased = false;
  }
  t->parent = &seq;
  // A tween paused before joining must be set going here, since Play refuses it once it has a
  // parent.
  t->playing = true;
  seq.manager->MarkDirty();
  return t;
}
}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) const {
  if (auto* s = AsSequence(*this))
    if (auto* t = Joinable(*s, tween)) {
      // Taken before Add, which moves the end of the sequence; a following Join needs the start of
      // this leg, not its end.
      s->lastInsertAt = s->duration;
      s->Add(s->duration, t, nullptr);
    }
  return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) const {
  // The insert position is left as it is, so several joins in a row all start together.
  if (auto* s = AsSequence(*this))
    if (auto* t = Joinable(*s, tween)) s->Add(s->lastInsertAt, t, nullptr);
  return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenHandle& tween) const {
  if (auto* s = AsSequence(*this))
    if (auto* t = Joinable(*s, tween)) {
      // Remembered for Join, which then lines up with the inserted leg and not with the last
      // appended one.
      s->lastInsertAt = atPosition > 0 ? atPosition : 0;
      s->Add(s->lastInsertAt, t, nullptr);
    }
  return *this;
}

Sequence Sequence::Prepend(const TweenHandle& tween) const {
  if (auto* s = AsSequence(*this))
    if (auto* t = Joinable(*s, tween)) {
      // Joinable has to run first, since it settles the speed and the endless loops that the
      // length depends on. The shift comes before Add, or the new leg would be pushed along with
      // the rest.
      s->Shift(t->FullLength());
      s->lastInsertAt = 0;
      s->Add(0, t, nullptr);
    }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // Only the end moves; a Join after the interval still goes with the leg before it.
  if (auto* s = AsSequence(*this); s && seconds > 0) s->duration += seconds;
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (auto* s = AsSequence(*this); s && seconds > 0) s->Shift(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
  // A callback is an entry without a tween. It leaves the position used by Join alone.
  if (auto* s = AsSequence(*this)) s->Add(s->duration, nullptr, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback callback) const {
  if (auto* s = AsSequence(*this)) s->Add(atPosition > 0 ? atPosition : 0, nullptr, std::move(callback));
  return *this;
}

}  // namespace engine
