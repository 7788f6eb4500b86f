/*
 * Eases toward a goal that shares the target's x and z but not its height, carrying velocity over
 * between frames.
 */
#include "games/ape_runner/ape_camera_follower.h"

#include "engine/core/runtime.h"
#include "engine/math/mathf.h"

namespace Vinebrook {

void ApeCameraFollower::LateUpdate() {
  engine::Transform* t = target.Get();
  if (!t) return;
  const engine::Vector3 at = t->Position();
  const engine::Vector3 goal{at.x + offset.x, offset.y, at.z};
  // lerpStrenght is passed as the smoothing time, so a larger value follows more slowly.
  transform.SetPosition(engine::Vector3::SmoothDamp(transform.Position(), goal, velocity, lerpStrenght,
                                                    engine::Mathf::Infinity, engine::Rt().time.DeltaTime()));
}

}  // namespace Vinebrook
