#pragma once
#include <array>

#include "engine/math/vector3.h"

// Every value the jumper's scene chooses, in one place. World units, seconds, y up; the level lives on the plane
// z = 15 and the camera looks at it from z = 0. The 2D gravity stays the standard (0, -9.81): it is kept across
// scenes and the swimmer plays on it, so the bounce is tuned through the gravity scale and the jump force instead.
namespace jumper_scene {

// Gravity scale from the start, the same the player gets back after a ride, so one bounce table holds all match:
// 8 x 9.81 = 78.48 units/s².
inline constexpr float kStartGravityScale = 8;
inline constexpr float kGravity = 9.81f * kStartGravityScale;
// A plain bounce rises 64² / (2 x 78.48) = 26.1. The widest gap between bouncing platforms the generator leaves is
// 24 (a random step ending with a breaking platform and a spike or hole, then a feet pickup's two rises, then the
// next step's breaking first platform, at a gap of 4): 26.1 clears it with the player's feet 2 above the top.
// The bonus platform's 1.5 x bounce rises 58.7, past the 30 to the next bouncing platform of the must-jump step.
inline constexpr float kJumpForce = 64;
inline constexpr float kPlainRise = kJumpForce * kJumpForce / (2 * kGravity);

// Random x of the generated objects: full tilt (1 g at the steering's speed of 10) crosses these 10 units in one
// second, within the 1.05 s flight of the bounce across the widest gap (every smaller gap flies longer).
inline constexpr float kMinX = -5;
inline constexpr float kMaxX = 5;
// The level's first object sits just above the start platform at height 0.
inline constexpr float kStartHeightY = 0;

// The camera centres 5 above the best height and a player bouncing in place falls 26.1 below its apex: a half
// height of 33 keeps the player (half height 1.2) in view at every landing. It starts at the origin, so the score
// starts at 0.
inline constexpr float kCameraHalfHeight = 33;
inline constexpr engine::Vector3 kCameraStart{0, 0, 0};
inline constexpr float kViewHalfWidth = kCameraHalfHeight * 1080.0f / 1920.0f;
inline constexpr float kLevelZ = 15;

// The player: a solid box that lands (tag "Player"), a feet trigger that breaks platforms ("FirstTrigger") and a
// body trigger that deadly enemies touch ("SecondTrigger"), whose bottom is 0.6 above the feet so a stomp on a
// ship's top never reaches the ship's body.
inline constexpr float kPlayerHalfWidth = 0.8f;
inline constexpr float kPlayerHalfHeight = 1.2f;
// The player starts over its own platform at the side of the level, clear of the first ship's patrol (the first
// step's ship always sits 6 to 11 above the start, and the first bounce rises through it).
inline constexpr engine::Vector3 kPlayerStart{-7, 2, kLevelZ};
inline constexpr engine::Vector3 kStartPlatform{-7, 0, kLevelZ};

// Platforms: 4 wide, so a landing forgives two units either side of the centre; one-way boxes 0.6 thick.
inline constexpr float kPlatformWidth = 4;
inline constexpr float kPlatformThickness = 0.6f;
// Enemies: a ship with a one-way top to stomp on and a smaller deadly body below it; a spike; a hole.
inline constexpr float kShipWidth = 3;
inline constexpr float kShipHeight = 1.6f;
inline constexpr float kSpikeWidth = 2;
inline constexpr float kSpikeHeight = 1.2f;
inline constexpr float kHoleSize = 2.4f;
inline constexpr float kPickupSize = 1.2f;

// Platform slides and ship patrols keep inside the random x range, so nothing of the level ever reaches past
// |x| = 7 (an edge of a platform at kMaxX): the columns between 7.8 and 9.2 stay clear for a player to fall through.
inline constexpr float kSlideHalfRange = kMaxX;
inline constexpr float kPatrolHalfRange = 3.5f;
// Slide speed in curve steps per second by step number: about 1.8 units/s at first, 5.5 after 40 steps, below the
// steering's 10 units/s so a sliding platform can always be followed.
inline constexpr float kSlideSpeedFirst = 0.5f;
inline constexpr float kSlideSpeedLate = 1.5f;
inline constexpr float kSlideSpeedLateStep = 40;

// Screen wrap: side triggers from |x| = 10 outward, past every object of the level, a little taller than the player
// whose height they follow; the player re-enters at |x| = 8.9, clear of both triggers.
inline constexpr float kWrapInnerX = 10;
inline constexpr float kWrapHeight = 6;
inline constexpr float kWrapReentryX = 8.9f;

// The spawn sensor and the remover travel with the camera, on one body.
// The sensor reaches 40 above the camera's centre, past the view's top (33 above it), so the level is always built
// beyond the top of the screen; it reaches down to the centre, so the markers of the two steps built at the start,
// already below its top, are met too. Markers sit at x = 0, so it is narrow.
inline constexpr float kSensorTop = 40;
inline constexpr float kSensorWidth = 4;
// The remover hangs just below the view and takes what falls out of it: a player below the view has nothing left to
// land on and falls to the death line. Its layer passes over the player's own triggers. 20 tall, more than the
// camera climbs in a physics step even on a ride.
inline constexpr float kRemoverTop = -(kCameraHalfHeight + 2);
inline constexpr float kRemoverHeight = 20;

// Shots: the shot holder is scaled 20 times, so a shot flies 60 units/s toward a point 1,200 units up, well past the
// level ahead of the player; the aim range spans 60 local units either side, up to 45 degrees off vertical.
inline constexpr float kShotHolderScale = 20;
inline constexpr float kShootPointY = 0.5f;
inline constexpr float kAimHalfRange = 60;
// The companion ship floats 3 above the player and closes 16 % of the distance each physics step.
inline constexpr float kShipUpFromPlayer = 3;
inline constexpr float kShipSmoothTime = 8;

// The ghost's slot sizes: draws average about 11 per one-second slot, under the 14.5 a slot is planned for, so the
// draws use every slot and the refill tops the rest up; the -1 (a 0) lets any rest be drawn.
inline constexpr std::array<int, 7> kGhostScoreList{-1, 1, 5, 10, 15, 20, 25};

// A challenge needs "start", the end text and "ghostEnd".
inline constexpr bool kActiveSDK = true;

}  // namespace jumper_scene
