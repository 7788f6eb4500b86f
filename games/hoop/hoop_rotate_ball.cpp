/*
 * Turns the mesh transform, or the ball's own when none is set, a little each frame while
 * isRotating holds.
 */
#include "games/hoop/hoop_rotate_ball.h"

#include "engine/core/runtime.h"
#include "engine/core/transform.h"

void HoopRotateBall::Start() {
  if (!RandomRotation) return;
  // Drawn once from angleRotate as it is now; a later SetAngle does not redraw it.
  auto& random = engine::Rt().random;
  RandomRotationVector = {random.Range(-angleRotate, angleRotate), random.Range(-angleRotate, angleRotate),
                          random.Range(-angleRotate, angleRotate)};
}

void HoopRotateBall::Update() {
  if (!isRotating) return;
  engine::Transform& t = mMeshtransform ? *mMeshtransform : transform;
  const float dt = engine::Rt().time.DeltaTime();
  if (RandomRotation) {
    t.Rotate(RandomRotationVector * dt);
  } else {
    t.Rotate({0, angleRotate * 5 * dt, 0});
    t.Rotate({100 * dt, 0, 0});
  }
}
