#pragma once
#include "engine/math/vector3.h"

// Every value the hoop scene chooses, in one place. Units are metres and seconds, y up, z into the screen. The
// balls wait on the line y = 0, z = 0 (x is drawn in [-5, 5] by the game); the hoop hangs in front of it.
namespace hoop_scene {

// Where the balls wait at the start (the player's at x = 0 for the tutorial throw).
inline constexpr engine::Vector3 kBallStart{0, 0, 0};
// The camera stands back and up from the ball line, with a wide view, so the portrait screen shows the whole line
// the balls wait on (x in [-5, 5]) and the hoop's travel.
inline constexpr engine::Vector3 kCameraPosition{0, 3.5f, -14};
inline constexpr float kCameraFieldOfView = 70;

// The rim's centre at the start. 1.6 m above the ball line and 4 m in: close enough that a throw lasts about one to
// one and a half seconds from any spot, far enough that every arc comes down into the rim rather than up through it.
inline constexpr engine::Vector3 kHoopStart{0, 1.6f, 4};
// The rim: a ring of small spheres (the ball cannot slip between them) around a generous opening, so a throw
// within a few tens of centimetres of the centre goes in.
inline constexpr float kRimRadius = 0.75f;
inline constexpr float kRimTubeRadius = 0.05f;
inline constexpr int kRimSegments = 12;
// The ball: a little smaller than the opening's margin needs.
inline constexpr float kBallRadius = 0.22f;
inline constexpr float kBallMass = 1;
// A bouncy ball on a stiff rim, as a basketball plays.
inline constexpr float kBallBounciness = 0.6f;
inline constexpr float kRimBounciness = 0.5f;
// The upper trigger sits just above the rim and is as wide as the opening; the lower one sits below it and is
// narrow, so a ball that falls outside the rim never touches it (its reach stays inside the rim's shadow).
inline constexpr engine::Vector3 kFirstTriggerCentre{0, 0.35f, 0};
inline constexpr engine::Vector3 kFirstTriggerSize{1.2f, 0.4f, 1.2f};
inline constexpr engine::Vector3 kSecondTriggerCentre{0, -0.4f, 0};
inline constexpr engine::Vector3 kSecondTriggerSize{0.7f, 0.4f, 0.7f};
// The backboard behind the rim, high enough that throws passing beside the rim fall below it.
inline constexpr engine::Vector3 kBackboardCentre{0, 0.6f, 0.95f};
inline constexpr engine::Vector3 kBackboardSize{2.4f, 1.6f, 0.1f};
// The opponent's miss points, beside the rim by more than the rim, the ball and the hoop's drift during a flight.
inline constexpr float kMissOffsetX = 1.9f;
// The ground trigger spans the court under the ball line (its top 0.7 m below it, so a waiting ball never
// touches it) and reaches past the longest throw (18 m/s carries about 33 m), so every throw falls into it and its
// ball comes back. A solid floor under it holds balls that land after the match.
inline constexpr engine::Vector3 kGroundCentre{0, -1.5f, 14};
inline constexpr engine::Vector3 kGroundSize{40, 1.6f, 60};
inline constexpr engine::Vector3 kFloorCentre{0, -2.8f, 14};
inline constexpr engine::Vector3 kFloorSize{60, 1, 80};
// Side walls, far outside any throw at the hoop: only a wild throw reaches them, and it ends the streak.
inline constexpr float kWallX = 11;
inline constexpr engine::Vector3 kWallSize{1, 30, 60};

// The player's ball is pitched forward so that its up axis (along which a throw pushes) leans towards the hoop:
// a straight swipe leaves at 60 degrees over the horizon.
inline constexpr float kPlayerBallPitch = 30;
// The throw curves. curveSwipe passes the swipe's lean through (degrees of lean = degrees of turn about the ball's
// pitched axis; a lean to the left turns the throw to the left). curveForce gives a throw speed that grows
// linearly with the swipe's length, from the shortest swipe that throws to a long one, so a swipe of about
// 650-1000 px reaches the hoop from any spot and a short one falls short; longer swipes add nothing.
inline constexpr float kSwipeTurnPerLean = 1;
inline constexpr float kShortestSwipe = 100;  // px
inline constexpr float kThrowSpeedAtShortestSwipe = 2;  // m/s
inline constexpr float kMaxSwipe = 1700;  // px
inline constexpr float kThrowSpeedAtMaxSwipe = 18;  // m/s
// The opponent's launch elevation: steep enough that the arc descends into the rim from every spot on the line
// (the ballistic speed needs it above atan(h/d) everywhere), not so steep that flights get long.
inline constexpr float kOpponentLaunchAngle = 60;

// The hoop's travel. It moves slowly enough that the opponent's lead (below) keeps its planned baskets inside the
// rim during a flight; lateral targets at the rim's height, diagonal ones a little above and below it.
inline constexpr float kHoopSpeed = 0.5f;
inline constexpr float kHoopMinX = -2.5f, kHoopMaxX = 2.5f;
inline constexpr float kHoopMinY = 1.3f, kHoopMaxY = 2.1f;
inline constexpr float kHoopNormalY = 1.6f;
// The opponent's aim lead while the hoop moves: about the hoop's drift over a typical flight, in the direction of
// travel.
inline constexpr float kOpponentLead = 0.6f;

// Draw order of the balls against the hoop's front.
inline constexpr int kBallQueue = 3000;
inline constexpr int kBallQueueInside = 2990;

}  // namespace hoop_scene
