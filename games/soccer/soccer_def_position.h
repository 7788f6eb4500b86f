#pragma once

// How a defender is positioned (only CAMERA is used).
enum class SoccerDefPosition { NEAR = 0, MEDIUM = 1, CAMERA = 2, IN_LINE = 3, NOT_ASSIGN = 4 };
