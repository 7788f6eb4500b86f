#pragma once
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace engine {

class Object;
class Transform;

// Tween makers. Every tween starts playing at once and moves in the tween pass of the frame (after routines);
// scaled tweens stop at time scale 0. Transform tweens target their transform: they stop safely when it dies and
// are found by Kill(transform).
namespace Tweens {

// Moves, in world or local space, all axes or one.
Tween Move(Transform& t, Vector3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);

// Rotations to Euler angles (degrees) or to a rotation.
Tween Rotate(Transform& t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& t, Quaternion to, float duration);
Tween LocalRotate(Transform& t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Quaternion to, float duration);

// Local scale.
Tween Scale(Transform& t, Vector3 to, float duration);
Tween Scale(Transform& t, float uniform, float duration);
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);

// Leaps along numJumps arcs of jumpPower height, ending at `to` (see JumpArc). The ease, or a curve, sets the pace
// along the arcs: the leap keeps its shape whatever the ease.
Tween Jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);
Tween LocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);

// Through the points in order, from where the transform is when the tween starts.
Tween Path(Transform& t, RecycledVector<Vector3> points, float duration, PathType type = PathType::Linear);
Tween LocalPath(Transform& t, RecycledVector<Vector3> points, float duration, PathType type = PathType::Linear);

// Punches swing out to the punch and back `vibrato` times, dying away; elasticity (0..1) is how far the swing goes
// back past the start. All local; the transform ends where it began.
Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vector3 punchEuler, float duration, int vibrato = 10, float elasticity = 1);

// Shakes jump between random offsets up to `strength` per axis, vibrato times per second, each turning from the
// last by up to `randomness` degrees (0..180), and end where they began. fadeOut shrinks them towards the end.
// Randomness comes from the cosmetic random stream.
Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, Vector3 strengthEuler, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Any value through a getter and a setter: float, Vector2, Vector3, Vector4, Color or Quaternion, chosen by what
// the getter returns. Give the tween a target (SetTarget) when the getter or setter reaches a scene object.
Tween ToValue(std::function<detail::TweenValue()> get, std::function<void(const detail::TweenValue&)> set,
              detail::ValueKind kind, detail::TweenValue end, float duration);
template <class G, class S>
Tween To(G get, S set, std::decay_t<std::invoke_result_t<G&>> end, float duration) {
  using T = std::decay_t<std::invoke_result_t<G&>>;
  static_assert(detail::IsTweenable<T>, "tweens move float, Vector2, Vector3, Vector4, Color or Quaternion values");
  return ToValue([g = std::move(get)]() mutable { return detail::Pack(g()); },
                 [s = std::move(set)](const detail::TweenValue& v) mutable { s(detail::Unpack<T>(v)); },
                 detail::KindOf<T>(), detail::Pack(end), duration);
}
// The alpha of a colour reached through a getter and a setter; the other channels are left as they are.
template <class G, class S>
Tween Alpha(G getColor, S setColor, float to, float duration) {
  G read = getColor;
  return To([g = std::move(read)]() mutable { return static_cast<float>(g().a); },
            [g2 = std::move(getColor), s = std::move(setColor)](float a) mutable {
              Color c = g2();
              c.a = a;
              s(c);
            },
            to, duration);
}
// A number from `from` to `to` handed to onValue every frame.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// Runs the callback after a delay (scaled unless made unscaled).
Tween DelayedCall(float delay, TweenCallback callback);

Sequence NewSequence();

// Kills the running tweens and sequences whose target is this one; returns how many.
int Kill(const Object& target, bool complete = false);
int Kill(const void* targetKey, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);
bool IsTweening(const void* targetKey);
// Running top-level tweens and sequences.
int ActiveCount();

}  // namespace Tweens
}  // namespace engine
