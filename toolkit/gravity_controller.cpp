/*
 * Applies the field once; changing it later has no effect by itself.
 */
#include "toolkit/gravity_controller.h"

#include "engine/physics3d/physics.h"

void GravityController::Start() { engine::Physics::SetGravity(gravity); }
