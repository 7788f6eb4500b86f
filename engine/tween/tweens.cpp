/*
 * Builds the tweens behind the public makers. Each maker creates a tween in the manager, which
 * puts it on the running list at once, then fills in its fields and returns a handle. Transform
 * makers funnel through a few helpers that end in Aim, which ties the tween to its target;
 * ToValue, Value and DelayedCall set no target. Value tweens reach the scene through getter and
 * setter lambdas, while jumps, paths, punches and shakes have tween types of their own that hold
 * the transform directly.
 */
#include "engine/tween/tweens.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/tween/detail/sequence_tween.h"
#include "engine/tween/detail/transform_tweens.h"
#include "engine/tween/detail/value_tween.h"
#include "engine/tween/tween_manager.h"

namespace engine::Tweens {
namespace {

using detail::Pack;
using detail::TweenValue;
using detail::Unpack;
using detail::ValueKind;

TweenManager& Manager() { return Rt().System<TweenManager>(); }

// Built from slot and generation rather than a pointer, so it can be checked through Resolve after
// the tween is gone. Valid as soon as Create returns, because Adopt has filled both in.
Tween Handle(const detail::TweenBase& t) { return Tween(t.slot, t.generation); }

// Records the target's address as the key for Kill and IsTweening, and its life beside it, because
// the tweens hold plain pointers to the transform. The key is taken from an Object reference, as
// in Kill(const Object&), so both give the same address. A negative or NaN duration fails the
// comparison and becomes 0.
void Aim(detail::TweenBase& t, const Object& target, float duration) {
  t.targetKey = &target;
  t.targetLife = target.Life();
  t.duration = duration > 0 ? duration : 0;
}

// Sets no start value: the getter is there to supply it, so makers pass only the end.
Tween MakeValue(Transform& target, ValueKind kind, std::function<TweenValue()> get,
                std::function<void(const TweenValue&)> set, TweenValue end, float duration) {
  auto& t = Manager().Create<detail::ValueTween>();
  t.kind = kind;
  t.get = std::move(get);
  t.set = std::move(set);
  t.end = end;
  Aim(t, target, duration);
  return Handle(t);
}

enum Axis { kX, kY, kZ };

// Anything other than kX or kY is read as Z, here and in WithAxis.
float AxisOf(Vector3 v, int axis) { return axis == kX ? v.x : (axis == kY ? v.y : v.z); }
// Works on a copy, so the other two components pass through unchanged.
Vector3 WithAxis(Vector3 v, int axis, float value) {
  if (axis == kX) v.x = value;
  else if (axis == kY) v.y = value;
  else v.z = value;
  return v;
}

// The setter reads the position afresh on each step and replaces one component, so MoveX and MoveZ
// can run together on one transform. At (1, 2, 3), an X step to 5 writes (5, 2, 3), keeping
// whatever Y and Z have become meanwhile.
Tween WorldAxis(Transform& t, int axis, float to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Float, [p, axis] { return Pack(AxisOf(p->Position(), axis)); },
      [p, axis](const TweenValue& v) { p->SetPosition(WithAxis(p->Position(), axis, v.v[0])); }, Pack(to), duration);
}

Tween LocalAxis(Transform& t, int axis, float to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Float, [p, axis] { return Pack(AxisOf(p->LocalPosition(), axis)); },
      [p, axis](const TweenValue& v) { p->SetLocalPosition(WithAxis(p->LocalPosition(), axis, v.v[0])); }, Pack(to),
      duration);
}

// Same read-and-replace step as the position helpers, on the local scale.
Tween ScaleAxis(Transform& t, int axis, float to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Float, [p, axis] { return Pack(AxisOf(p->LocalScale(), axis)); },
      [p, axis](const TweenValue& v) { p->SetLocalScale(WithAxis(p->LocalScale(), axis, v.v[0])); }, Pack(to),
      duration);
}

// Serves both punches and shakes, told apart by `shake`. Each caller fills the settings of the
// other kind with fixed values: punches pass randomness 0 and fadeOut true, shakes pass elasticity
// 1. For LocalRotation the amount is in Euler angles.
Tween Offset(Transform& t, detail::TransformChannel channel, bool shake, Vector3 amount, float duration, int vibrato,
             float elasticity, float randomness, bool fadeOut) {
  auto& o = Manager().Create<detail::OffsetTween>();
  o.transform = &t;
  o.channel = channel;
  o.shake = shake;
  o.amount = amount;
  o.vibrato = vibrato;
  o.elasticity = elasticity;
  o.randomness = randomness;
  o.fadeOut = fadeOut;
  Aim(o, t, duration);
  return Handle(o);
}

// `end` is read in the space `local` selects: parent space when true, world space when false.
Tween MakeJump(Transform& t, bool local, Vector3 to, float power, int jumps, float duration) {
  auto& j = Manager().Create<detail::JumpTween>();
  j.transform = &t;
  j.local = local;
  j.end = to;
  j.power = power;
  j.jumps = jumps;
  Aim(j, t, duration);
  return Handle(j);
}

// The points arrive by value and are moved on, so a caller that hands over a temporary pays for no
// copy of the list.
Tween MakePath(Transform& t, bool local, RecycledVector<Vector3> points, float duration, PathType type) {
  auto& p = Manager().Create<detail::PathTween>();
  p.transform = &t;
  p.local = local;
  p.points = std::move(points);
  p.type = type;
  Aim(p, t, duration);
  return Handle(p);
}

}  // namespace

// Writes all three components, so it overrides a MoveY made before it; a MoveY made after it still
// sets Y, because later tweens run later in the pass.
Tween Move(Transform& t, Vector3 to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Vector3, [p] { return Pack(p->Position()); },
      [p](const TweenValue& v) { p->SetPosition(Unpack<Vector3>(v)); }, Pack(to), duration);
}
Tween MoveX(Transform& t, float to, float duration) { return WorldAxis(t, kX, to, duration); }
Tween MoveY(Transform& t, float to, float duration) { return WorldAxis(t, kY, to, duration); }
Tween MoveZ(Transform& t, float to, float duration) { return WorldAxis(t, kZ, to, duration); }

Tween LocalMove(Transform& t, Vector3 to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Vector3, [p] { return Pack(p->LocalPosition()); },
      [p](const TweenValue& v) { p->SetLocalPosition(Unpack<Vector3>(v)); }, Pack(to), duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) { return LocalAxis(t, kX, to, duration); }
Tween LocalMoveY(Transform& t, float to, float duration) { return LocalAxis(t, kY, to, duration); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return LocalAxis(t, kZ, to, duration); }

Tween Rotate(Transform& t, Vector3 toEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  // Interpolates the three angles as plain numbers, so from 0 to 720 the tween really counts
  // through 720 degrees. As a quaternion, 720 degrees is the same rotation as 0 and there would be
  // nothing to turn. The start is whatever angles EulerAngles reports, so the distance is counted
  // from those.
  if (mode == RotateMode::FastBeyond360)
    return MakeValue(
        t, ValueKind::Vector3, [p] { return Pack(p->EulerAngles()); },
        [p](const TweenValue& v) { p->SetEulerAngles(Unpack<Vector3>(v)); }, Pack(toEuler), duration);
  return Rotate(t, Quaternion::Euler(toEuler), duration);
}

// Blending quaternion components can leave a length other than 1, so the result is normalized
// before it is written.
Tween Rotate(Transform& t, Quaternion to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Quaternion, [p] { return Pack(p->Rotation()); },
      [p](const TweenValue& v) { p->SetRotation(Unpack<Quaternion>(v).normalized()); }, Pack(to), duration);
}

Tween LocalRotate(Transform& t, Vector3 toEuler, float duration, RotateMode mode) {
  Transform* p = &t;
  // The same choice as in Rotate, against the parent: angles as numbers here, a quaternion
  // otherwise.
  if (mode == RotateMode::FastBeyond360)
    return MakeValue(
        t, ValueKind::Vector3, [p] { return Pack(p->LocalEulerAngles()); },
        [p](const TweenValue& v) { p->SetLocalEulerAngles(Unpack<Vector3>(v)); }, Pack(toEuler), duration);
  return LocalRotate(t, Quaternion::Euler(toEuler), duration);
}

Tween LocalRotate(Transform& t, Quaternion to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Quaternion, [p] { return Pack(p->LocalRotation()); },
      [p](const TweenValue& v) { p->SetLocalRotation(Unpack<Quaternion>(v)); }, Pack(to), duration);
}

Tween Scale(Transform& t, Vector3 to, float duration) {
  Transform* p = &t;
  return MakeValue(
      t, ValueKind::Vector3, [p] { return Pack(p->LocalScale()); },
      [p](const TweenValue& v) { p->SetLocalScale(Unpack<Vector3>(v)); }, Pack(to), duration);
}
// Sets every axis to the same end, so a scale of (1, 2, 1) sent to 3 finishes at (3, 3, 3) and
// loses its proportions.
Tween Scale(Transform& t, float uniform, float duration) { return Scale(t, Vector3(uniform, uniform, uniform), duration); }
Tween ScaleX(Transform& t, float to, float duration) { return ScaleAxis(t, kX, to, duration); }
Tween ScaleY(Transform& t, float to, float duration) { return ScaleAxis(t, kY, to, duration); }
Tween ScaleZ(Transform& t, float to, float duration) { return ScaleAxis(t, kZ, to, duration); }

Tween Jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
  return MakeJump(t, false, to, jumpPower, numJumps, duration);
}
Tween LocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
  return MakeJump(t, true, to, jumpPower, numJumps, duration);
}

Tween Path(Transform& t, RecycledVector<Vector3> points, float duration, PathType type) {
  return MakePath(t, false, std::move(points), duration, type);
}
Tween LocalPath(Transform& t, RecycledVector<Vector3> points, float duration, PathType type) {
  return MakePath(t, true, std::move(points), duration, type);
}

Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Offset(t, detail::TransformChannel::LocalPosition, false, punch, duration, vibrato, elasticity, 0, true);
}
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Offset(t, detail::TransformChannel::LocalScale, false, punch, duration, vibrato, elasticity, 0, true);
}
Tween PunchRotation(Transform& t, Vector3 punchEuler, float duration, int vibrato, float elasticity) {
  return Offset(t, detail::TransformChannel::LocalRotation, false, punchEuler, duration, vibrato, elasticity, 0,
                true);
}

Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Offset(t, detail::TransformChannel::LocalPosition, true, strength, duration, vibrato, 1, randomness,
                fadeOut);
}
// One strength for all axes: 0.5 becomes (0.5, 0.5, 0.5). Pass a vector with a zero to leave an
// axis out.
Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Offset(t, detail::TransformChannel::LocalScale, true, strength, duration, vibrato, 1, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, Vector3 strengthEuler, int vibrato, float randomness,
                    bool fadeOut) {
  return Offset(t, detail::TransformChannel::LocalRotation, true, strengthEuler, duration, vibrato, 1, randomness,
                fadeOut);
}
Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

// Bypasses Aim because there is no object to tie to, so the duration is clamped here. Until
// SetTarget is called, Kill and IsTweening cannot find the tween by the object its lambdas touch.
Tween ToValue(std::function<TweenValue()> get, std::function<void(const TweenValue&)> set, ValueKind kind,
              TweenValue end, float duration) {
  auto& t = Manager().Create<detail::ValueTween>();
  t.kind = kind;
  t.get = std::move(get);
  t.set = std::move(set);
  t.end = end;
  t.duration = duration > 0 ? duration : 0;
  return Handle(t);
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
  auto& t = Manager().Create<detail::ValueTween>();
  t.kind = ValueKind::Float;
  t.from = Pack(from);
  // The start is already known, so no getter is set and this flag marks `from` as filled in.
  t.hasFrom = true;
  t.end = Pack(to);
  t.set = [f = std::move(onValue)](const TweenValue& v) {
    // An empty callback is allowed; the tween then runs without reporting its values.
    if (f) f(v.v[0]);
  };
  t.duration = duration > 0 ? duration : 0;
  return Handle(t);
}

// A tween with no getter, setter or target, used only for its timing: the delay carries the wait
// and the callback sits in the completion slot. A negative delay becomes 0, yet even then the
// callback is not run from here. With no target, stop it through its handle or KillAll.
Tween DelayedCall(float delay, TweenCallback callback) {
  auto& t = Manager().Create<detail::ValueTween>();
  t.hasFrom = true;
  t.ease = Ease::Linear;
  t.delay = delay > 0 ? delay : 0;
  t.MutableExtras().callbacks[detail::TweenBase::kComplete] = std::move(callback);
  return Handle(t);
}

Sequence NewSequence() { return Sequence::Create(); }

int Kill(const Object& target, bool complete) { return Manager().KillByTarget(&target, complete); }
int Kill(const void* targetKey, bool complete) { return Manager().KillByTarget(targetKey, complete); }
int KillAll(bool complete) { return Manager().KillAll(complete); }
bool IsTweening(const Object& target) { return Manager().IsTweening(&target); }
bool IsTweening(const void* targetKey) { return Manager().IsTweening(targetKey); }
int ActiveCount() { return Manager().ActiveCount(); }

}  // namespace engine::Tweens
