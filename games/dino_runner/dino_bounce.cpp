/*
 * Reuse starts two endless tweens, one swinging the local position and one turning the item. Their
 * handles are kept so that disabling or destroying it can end both.
 */
#include "games/dino_runner/dino_bounce.h"

#include "engine/tween/tweens.h"

void DINO_Bounce::Reuse() {
  moveTween = engine::Tweens::LocalMove(transform, localUpPosition, moveDuraiton).SetEase(moveCurve).SetLoops(-1, engine::LoopType::Yoyo);
  // A direction too short to normalize becomes zero, leaving no turn.
  const engine::Vector3 axis =
      localRotatiuonDirection.magnitude() > 0.00001f ? localRotatiuonDirection.normalized() : engine::Vector3::zero();
  rotationTween = engine::Tweens::LocalRotate(transform, transform.LocalEulerAngles() + axis * 360, rotationDuration,
                                              engine::RotateMode::FastBeyond360)
                      .SetEase(rotationCurve)
                      .SetLoops(-1, engine::LoopType::Restart);
}

void DINO_Bounce::Stop() {
  moveTween.Kill();
  rotationTween.Kill();
}
