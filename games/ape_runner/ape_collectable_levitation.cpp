/*
 * A looping tween bobs the object while Update spins it, so the two motions are independent.
 */
#include "games/ape_runner/ape_collectable_levitation.h"

#include "engine/tween/tweens.h"

namespace Vinebrook {

void ApeCollectableLevitation::Start() {
  engine::Transform* t = rotateObject.Get();
  if (!t) return;
  sequence = engine::Tweens::NewSequence();
  sequence.Append(engine::Tweens::LocalMoveY(*t, flyHight, flyDuration).From(0.0f).SetEase(flyEase));
  // -1 repeats without end, which is why OnDestroy has to kill the sequence.
  sequence.SetLoops(-1, engine::LoopType::Yoyo);
}

void ApeCollectableLevitation::Update() {
  if (engine::Transform* t = rotateObject.Get()) t->Rotate(rotateSpeed);
}

void ApeCollectableLevitation::OnDestroy() { sequence.Kill(); }

}  // namespace Vinebrook
