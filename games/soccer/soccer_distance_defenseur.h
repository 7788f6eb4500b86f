#pragma once

// The zones a spot's defenders stand in, from the goal out.
enum class SoccerDistanceDefenseur { NEAR_CAGE = 0, MIDDLE = 1, NEAR_CAMERA = 2 };
