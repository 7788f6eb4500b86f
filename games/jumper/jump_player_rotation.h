#pragma once

// Which way the player faces.
enum class JumpPlayerRotation { RIGHT = 0, LEFT = 1 };
