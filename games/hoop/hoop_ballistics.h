#pragma once
#include <optional>

// The launch speed that carries a body at elevation angle (given as its tangent) over horizontal distance d to a
// point h above it under gravity g (negative, y up). None when the launch line is not steeper than the line to the
// target, or the numbers give no finite speed: such a throw cannot be made.
std::optional<float> BallisticLaunchSpeed(float d, float h, float tanAngle, float g);
