/*
 * Adds up frame time, reads the curve at that time and places the object at plus or minus the
 * value on x, with y and z at zero.
 */
#include "games/hoop/hoop_debug_ball.h"

#include "bridge/generic_game_controller.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/format/format.h"

void HoopDebugBall::Update() {
  time += engine::Rt().time.DeltaTime();
  auto* gc = GenericGameController::Instance();
  const float speed = gc ? gc->gameSpeed : 1.0f;
  // With gameSpeed 2 and multiply 3, the side flips and the curve restarts once time passes 6.
  if (time > speed * static_cast<float>(multiply)) {
    time = 0;
    action = !action;
  }
  const float v = curve.Evaluate(time);
  engine::Debug::Log("evaluated => " + engine::ShortestText(v));
  transform.SetPosition({action ? v : -v, 0, 0});
}
