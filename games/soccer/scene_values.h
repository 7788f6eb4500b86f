#pragma once
#include "engine/math/vector3.h"

// Every value the soccer scene chooses, in one place. Units are pitch units and seconds, y up, z from the kicking
// side towards the goal. The goal's line is z = 0 and its centre x = 0; the floor's top is y = kFloorY. The
// distance label shows 9 "m" per unit, so a spot 2.5 to 4.6 units out reads as a 22 to 41 m free kick.
namespace soccer_scene {

// Defenders are placed with their feet at y = -1.298: the floor's top lies just below.
inline constexpr float kFloorY = -1.3f;
// The match's gravity is the controller's own (0, -6.5, 0); the autoplay plays for it.
inline constexpr float kGravity = 6.5f;

// --- The ball. ---
// A small ball against a wide goal, so that a defender or the keeper blocks only part of the mouth.
inline constexpr float kBallRadius = 0.12f;
// About a football's mass; the kick curve below is written for it.
inline constexpr float kBallMass = 0.45f;
// A little air drag: a long kick loses a few per cent of its speed, not enough to change where a kick goes.
inline constexpr float kBallDrag = 0.1f;
// A lively ball that bounces off posts, net and floor and rolls on.
inline constexpr float kBallBounciness = 0.5f;

// --- The camera rig: CameraRoot turns about the goal's centre, CameraHolder stands back along its z. ---
// The ball waits on the floor at the holder's foot (a hair above it, so a waiting ball touches nothing).
inline constexpr engine::Vector3 kBallLocal{0, kFloorY + kBallRadius + 0.002f, 0};
// The ball is pitched so that its up axis, along which a kick pushes, leaves 18 degrees over the floor: low
// enough that one speed band passes under the bar from the nearest spot (2.5) and the farthest (4.6).
inline constexpr float kBallPitch = 72;
// The camera stands behind the ball and above it, looking down a little, so the ball sits low on the portrait
// screen (room for an upward swipe) and the whole goal mouth shows from the nearest spot.
inline constexpr engine::Vector3 kCameraLocal{0, 0.5f, -1.6f};
inline constexpr float kCameraPitch = 22;
inline constexpr float kCameraFieldOfView = 70;

// --- The kick curves. ---
// curveSwipe: degrees of the ball's turn per degree of the swipe's lean. A lean of 20-40 degrees reaches a
// corner; one of 70 sends the ball far wide of the posts from every spot.
inline constexpr float kSwipeTurnPerLean = 0.75f;
// curveForce: the kick's speed grows linearly with the swipe's length, from the shortest swipe that kicks to a
// long one (held beyond). Swipes of about 400 to 1000 px score on an open goal from every spot; 600 px is a
// moderate one. The curve gives the force that makes that speed in one physics step.
inline constexpr float kShortestSwipe = 100;  // px
inline constexpr float kSpeedAtShortestSwipe = 4;
inline constexpr float kLongSwipe = 1500;  // px
inline constexpr float kSpeedAtLongSwipe = 12;
inline constexpr float kModerateSwipe = 600;  // px
// aCurve: the curl force per degree of bend between the swipe's early and late parts (3 at a right angle: a
// strong bend moves the ball about half a unit sideways over a kick).
inline constexpr float kCurlForceAtRightAngle = 3;

// --- Spots. acAngleForDistance: the nearest spot allowed at each angle; wide angles stand farther back, and
// beyond 4.2 units (only at the widest angles, from kick 20 on) a defender may stand near the camera too. ---
inline constexpr float kNearestAtCentre = -2.5f;
inline constexpr float kNearestAt40 = -3.2f;
inline constexpr float kNearestAt60 = -4.6f;
// acChunk: the width the defenders of a spot spread over, a little narrower at wide angles where they line up
// across the shot anyway.
inline constexpr float kSpreadAtCentre = 1.3f;
inline constexpr float kSpreadAt60 = 1.0f;

// --- The goal (children of the "Goal" object at (0, kFloorY, 0)). ---
inline constexpr float kGoalHalfWidth = 1.5f;
inline constexpr float kGoalHeight = 1.0f;
inline constexpr float kGoalDepth = 0.6f;
inline constexpr float kPostThickness = 0.06f;
inline constexpr float kNetThickness = 0.04f;
// The goal trigger fills the mouth from a ball's width behind the line to the back net: a ball that reaches it
// has crossed the line, and one that clips the bar or a post from outside never touches it.
inline constexpr float kGoalTriggerFrom = 0.15f;
inline constexpr float kGoalTriggerTo = 0.52f;
// The corner targets hang just inside the mouth, in front of the goal trigger, so a ball through one meets it
// first. Their centres, as goal-local x and height.
inline constexpr float kTargetX = 1.1f;
inline constexpr float kTargetLowY = 0.27f;
inline constexpr float kTargetHighY = 0.72f;
inline constexpr float kTargetZ = 0.06f;
inline constexpr engine::Vector3 kTargetSize{0.6f, 0.44f, 0.1f};

// --- Keeper and defenders: cardboard figures with their feet on the floor. ---
// The keeper stands just in front of the line; shorter than the bar (no kick passes over it), narrow enough
// that a gap stays beside it wherever it stands.
inline constexpr float kKeeperLineZ = -0.15f;
inline constexpr engine::Vector3 kKeeperSize{0.55f, 0.9f, 0.1f};
inline constexpr engine::Vector3 kDefenderSize{0.45f, 0.8f, 0.1f};
// A moving defender sways this far to each side of where it was placed (its LeftPos and RightPos).
inline constexpr float kDefenderSway = 0.5f;
// Defender pictures; the first is the keeper's (at least five, so a spot's draws never run out).
inline constexpr int kDefenderSprites = 6;

// --- The pitch: closed on every side and above, so every kick ends in a contact or at rest. ---
inline constexpr float kPitchHalfWidth = 7;
inline constexpr float kPitchBack = -8;   // behind the farthest camera
inline constexpr float kPitchFront = 2.5f;  // behind the goal's net
inline constexpr float kPitchHeight = 5;

// --- Lives and the opponent. ---
inline constexpr int kLives = 2;
// The opponent's slot values: a slot is worth what a plain goal or two is, often nothing (a slot is a second and
// a kick takes longer than that); a 0 is there so that small rests can always be drawn.
inline constexpr int kGhostScores[] = {0, 1, 1, 2};
// aScoreByTime: slots (seconds) minus two for a target score, about two per point at small targets, so the
// opponent plays about as long as a player who scores that many, and the many empty slots leave room for its
// misses in the second half of its run.
inline constexpr float kGhostSlotsAt0 = 4, kGhostSlotsAt10 = 20, kGhostSlotsAt50 = 60, kGhostSlotsAt200 = 150,
                       kGhostSlotsAt1000 = 600;

// --- Screens. ---
// The tutorial's hand starts a little above the screen's bottom edge.
inline constexpr float kSwipeHintMinY = 200;
inline constexpr float kCommentFontSize = 50;

}  // namespace soccer_scene
