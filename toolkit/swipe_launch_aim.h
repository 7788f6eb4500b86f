#pragma once
#include "engine/math/vector3.h"

// How a player aims a ball that a swipe launches along its pitched-up axis, turned about its forward axis by the
// swipe's lean: the geometry a person works out by eye, for the autoplays of the throwing and kicking games.
engine::Vector3 SwipeLaunchDirection(float pitchDegrees, float turnDegrees);

// The turn in [-maxTurn, maxTurn] degrees whose launch heads at `heading` (radians about the vertical, from +z);
// the heading falls as the turn grows.
float TurnForHeading(float pitchDegrees, float heading, float maxTurn);

// The launch speed along `direction` that lands a ball `distance` away and `rise` higher under `gravity`, and the
// cosine of the launch's elevation. False when no speed reaches it.
bool BallisticLaunchSpeed(engine::Vector3 direction, float distance, float rise, float gravity, float& speed,
                          float& cosElevation);
