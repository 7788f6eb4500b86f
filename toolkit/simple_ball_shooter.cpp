/*
 * Key edges seen in Update set a flag that FixedUpdate reads, so the push follows physics steps,
 * not frames. Without a Rigidbody nothing is pushed.
 */
#include "toolkit/simple_ball_shooter.h"

#include "engine/input/input.h"

void SimpleBallShooter::Start() { mRigidbody = GetComponent<engine::Rigidbody>(); }

void SimpleBallShooter::Update() {
  auto& input = engine::Input::Current();
  if (input.GetKeyDown(engine::KeyCode::Space)) AddingForce = true;
  if (input.GetKeyUp(engine::KeyCode::Space)) AddingForce = false;
}

void SimpleBallShooter::FixedUpdate() {
  if (!AddingForce) return;
  if (engine::Rigidbody* body = mRigidbody.Get()) body->AddForce(engine::Vector3{0, 1, 0}, engine::ForceMode::Impulse);
}
