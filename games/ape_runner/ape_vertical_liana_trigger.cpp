/*
 * Catches the ape on a hanging liana, swings it and lets it go as it was before. Interact starts a
 * coroutine that hangs playerHolder on the nearest bone and the ape on playerHolder, then freezes
 * the ape's body and turns the liana. After the delay the same coroutine undoes this from the
 * parent and constraints it saved, so both have to be read before the catch changes them.
 */
#include "games/ape_runner/ape_vertical_liana_trigger.h"

#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tweens.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_player_controller.h"

namespace Vinebrook {

engine::Transform* ApeVerticalLianaTrigger::GetNearestBone(const engine::Transform& player) const {
  engine::Transform* nearest = nullptr;
  float best = 0;
  const engine::Vector3 at = player.Position();
  for (const auto& ref : bones) {
    engine::Transform* bone = ref.Get();
    // Empty refs are skipped, so the result is null when no bone is left.
    if (!bone) continue;
    const float d = engine::Vector3::Distance(bone->Position(), at);
    if (!nearest || d < best) {
      nearest = bone;
      best = d;
    }
  }
  return nearest;
}

void ApeVerticalLianaTrigger::Interact(engine::Collider& other) {
  ApePlayerController* ape = ApePlayerController::Of(other);
  if (!ape) return;
  StartCoroutine(CatchAndRelease(ape, deleyBeforeJumpOff));
}

engine::Routine ApeVerticalLianaTrigger::CatchAndRelease(ApePlayerController* apeRaw, float delay) {
  // Held as a Ref because the ape can go away during the wait; it is looked up again before the
  // release.
  engine::Ref<ApePlayerController> ape = apeRaw;
  engine::Transform& apeTransform = ape->transform;
  engine::Ref<engine::Transform> oldParent = apeTransform.Parent();
  engine::Rigidbody* body = ape->Rigidbody();
  const uint8_t oldConstraints = body ? body->Constraints() : uint8_t{engine::kConstraintsNone};

  engine::Transform* holder = playerHolder.Get();
  if (engine::Transform* bone = GetNearestBone(apeTransform); bone && holder) {
    holder->SetParent(bone, true);
    // With the holder at the bone's origin, the ape's short move to local zero below brings it
    // onto the bone.
    holder->SetLocalPosition({});
  }
  if (holder) apeTransform.SetParent(holder, true);
  if (body) body->SetConstraints(engine::kFreezeAll);
  if (auto* anim = ape->PlayerAnimationController()) anim->SwingingLiana(true);
  if (holder) engine::Tweens::LocalMove(apeTransform, {}, 0.1f);
  engine::Tweens::Rotate(transform, engine::Vector3{0, 0, maxRotateAngleBeforeJump}, swinwingTime).SetEase(swingingEase);

  // By default this is 0.2 of the swing's 1 second, so the ape lets go early in the turn.
  co_await engine::WaitForSeconds(delay);

  ApePlayerController* released = ape.Get();
  if (!released) co_return;
  if (auto* anim = released->PlayerAnimationController()) anim->SwingingLiana(false);
  released->transform.SetParent(oldParent.Get(), true);
  if (engine::Rigidbody* b = released->Rigidbody()) b->SetConstraints(oldConstraints);
  engine::Tweens::LocalRotate(released->transform, engine::Vector3{0, 90, 0}, 0.5f);
  released->ReduceJumpSpeed();
  engine::Tweens::Rotate(transform, engine::Vector3{0, 0, 0}, 1).SetEase(swingingEase);
}

}  // namespace Vinebrook
