#pragma once

// How far the camera stands (recorded on defenders, not read).
enum class SoccerDistanceCamera { NEAR_CAMERA = 0, MEDIUM_CAMERA = 1, LONG_CAMERA = 2, NOT_ASSIGN = 3 };
