/*
 * Carries an ape along a path of points. Interact takes control: it freezes the body's position,
 * reads the path and resets the clock; Update then moves the ape each frame until Release gives
 * control back. The carry is tracked by ape and the renderer changes by switched, so either can
 * finish first. Interact fills just the slots pathPoints already has, which InitInternal sizes
 * from the holder's children.
 */
#include "games/ape_runner/ape_tower_slide_trigger.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/rigidbody.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

void ApeTowerSlideTrigger::InitInternal() {
  const engine::Transform* holder = movePathHolder.Get();
  pathPoints.assign(holder ? static_cast<size_t>(holder->ChildCount()) : 0, engine::Vector3{});
}

// Walks the segments twice, first to add up their lengths, then to find the one that holds the
// wanted distance, so uneven spacing of the points does not change the speed. With segments of 2
// and 6, a fraction of 0.5 means 4 units: the first segment uses up 2, and the result lies 2/6
// along the second.
engine::Vector3 ApeTowerSlideTrigger::PathPoint(float fraction) const {
  if (pathPoints.empty()) return start;
  float length = 0;
  engine::Vector3 from = start;
  for (const engine::Vector3& p : pathPoints) {
    length += engine::Vector3::Distance(from, p);
    from = p;
  }
  float along = engine::Mathf::Clamp01(fraction) * length;
  from = start;
  for (const engine::Vector3& p : pathPoints) {
    const float segment = engine::Vector3::Distance(from, p);
    // The length test keeps two equal points from causing a division by zero.
    if (along <= segment && segment > 0) return engine::Vector3::LerpUnclamped(from, p, along / segment);
    along -= segment;
    from = p;
  }
  // Reached when rounding leaves a remainder after the last segment, or when the whole path has no
  // length.
  return pathPoints.back();
}

void ApeTowerSlideTrigger::Interact(engine::Collider& other) {
  ApePlayerController* runner = ApePlayerController::Of(other);
  if (!runner) return;
  if (engine::Collider* mesh = slideMeshCollider.Get()) mesh->SetEnabled(false);
  runner->SetIsUndesruptedSlide(true);
  runner->KillEndSlideRoutine();
  ape = runner;
  switched = runner;
  elapsed = 0;
  hidePending = showPending = true;
  engine::Rigidbody* body = runner->Rigidbody();
  // Read before the freeze, because Release hands this value back to the body.
  recordedConstraints = body ? body->Constraints() : uint8_t{engine::kConstraintsNone};
  if (body) body->SetConstraints(engine::kFreezePosition);
  const engine::Transform* holder = movePathHolder.Get();
  // Read at contact, not at initialisation, so the path matches where the holder stands now.
  for (size_t i = 0; i < pathPoints.size() && holder; ++i)
    pathPoints[i] = holder->GetChild(static_cast<int>(i)).Position();
  start = runner->transform.Position();
}

void ApeTowerSlideTrigger::Update() {
  if (!hidePending && !showPending && !ape) return;
  elapsed += engine::Rt().time.DeltaTime();
  // The two renderer switches run on their own clock, before or after the release.
  if (ApePlayerController* shown = switched.Get()) {
    if (hidePending && elapsed >= startSlideHideRenderersTime) {
      hidePending = false;
      shown->ToggleRenderComponents(false);
    }
    if (showPending && elapsed >= endSlideShowRenderersTime) {
      showPending = false;
      shown->ToggleRenderComponents(true);
    }
  } else {
    hidePending = showPending = false;
  }
  ApePlayerController* runner = ape.Get();
  if (!runner) return;
  // With the defaults the ape is let go at 2 - 0.25 = 1.75 seconds, when t would be 0.875.
  if (elapsed >= slideTime - endSlideTime) {
    Release();
    return;
  }
  const float t = slideTime > 0 ? elapsed / slideTime : 1.0f;
  runner->transform.SetPosition(PathPoint(slideEase.Evaluate(t)));
}

void ApeTowerSlideTrigger::Release() {
  ApePlayerController* runner = ape.Get();
  // Cleared first, so Sliding() is already false during the calls below.
  ape = nullptr;
  if (!runner) return;
  runner->SetIsUndesruptedSlide(false);
  if (engine::Rigidbody* body = runner->Rigidbody()) body->SetConstraints(recordedConstraints);
  if (auto* anim = runner->PlayerAnimationController()) anim->PlayEndSlide();
}

}  // namespace Vinebrook
