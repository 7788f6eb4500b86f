/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's, component by
 * component.
 */
#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::bullet_convert {

inline btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Both sides keep w last.
inline btQuaternion B(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion Q(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// Bullet takes the rotation first and the origin second, the reverse of this function's
// parameters.
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(B(q), B(p)); }

}  // namespace engine::bullet_convert
