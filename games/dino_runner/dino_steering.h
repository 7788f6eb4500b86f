#pragma once
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

// The pursuit the runner and the bosses share: a gap closed separately along a pivot's forward, right and up axes.
namespace dino_steering {

// The part of `gap` to close this frame: its projection on each axis of the pivot scaled by clamp(dt x strength,
// 0, 1), with strengths x along right, y along up and z along forward.
engine::Vector3 AxisPursuit(engine::Vector3 gap, const engine::Transform& pivot, engine::Vector3 strengths, float dt);

// The rotation facing along `direction`; false (and `out` untouched) when there is no direction to face, so that
// a caller keeps the rotation it has.
bool TryLookRotation(engine::Vector3 direction, engine::Quaternion& out);

}  // namespace dino_steering
