/*
 * Time is added before the test, so the frame that reaches maxTime destroys the object without
 * rescaling it.
 */
#include "games/slicer/ninja_slice_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

void NinjaSliceAnim::Update() {
  if (ending_) return;
  timeElapse += engine::Rt().time.DeltaTime();
  if (timeElapse >= maxTime) {
    ending_ = true;
    engine::Destroy(gameObject);
    return;
  }
  engine::Vector3 scale = transform.LocalScale();
  // The curve is read at elapsed seconds, not at a 0 to 1 fraction: with maxTime 0.5 only its
  // first half second shows.
  scale.y = animSlice.Evaluate(timeElapse);
  transform.SetLocalScale(scale);
}
