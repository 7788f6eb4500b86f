#pragma once
#include <array>
#include <cstdint>

#include "games/maze_chase/wux_p_oponent_collectable_sequence.h"

// Every value the maze chase leaves to its scene, each with why it was chosen.
namespace maze_scene {

// The maze, rows from the top, one unit cell per letter, cell (0, 0) at the world origin (bottom left):
//   '#' wall   '.' corridor with a pickup   'o' corridor with a boost pickup   ' ' corridor without a pickup
//   'P' the hero's start: a bare corridor cell, since a boost or a death zone there would fire before the first
//       swipe, while the enemies have no state yet
//   'D' the pen's door, where the enemies' bodies start and end   'G' the pen (walls to the bodies)
//   'L' 'R' the tunnel mouths of the left and right side.
// Every corridor cell, and so every pickup, is reachable from the start; the only dead ends are the door and
// the tunnel mouths, so the chasers cannot pin a hero that keeps moving but do catch one that waits.
inline constexpr int kWidth = 21;
inline constexpr int kHeight = 21;
inline constexpr std::array<const char*, kHeight> kMaze = {
    "#####################",
    "#.........#.........#",
    "#o##.####.#.####.##o#",
    "#...................#",
    "#.##.#.#######.#.##.#",
    "#....#....#....#....#",
    "####.####.#.####.####",
    "####.#.........#.####",
    "####.#.###D###.#.####",
    "#L.....#GGGGG#.....R#",
    "####.#.#######.#.####",
    "####.#.........#.####",
    "####.#.#######.#.####",
    "#.........#.........#",
    "#.##.####.#.####.##.#",
    "#o.#......P......#.o#",
    "##.#.#.#######.#.#.##",
    "#....#....#....#....#",
    "#.#######.#.#######.#",
    "#...................#",
    "#####################",
};

// --- Bodies. Mass 1 and a strong damping make the force-driven movers turn corners crisply: a body coasts about
// speed / damping (a quarter cell) once its push stops, so it settles in the cell it was sent to.
inline constexpr float kBodyDamping = 20;
// Force per physics step: 100 gives the hero 5 cells per second against that damping.
inline constexpr float kHeroSpeed = 100;
// Slightly slower than the hero at the chase factor 1 (4.6 cells per second), so a moving hero can get away in
// level 1, and as fast from level 2 on, when each level adds to the enemies' factors.
inline constexpr float kEnemySpeed = 92;
// Corridors are one cell wide: passing a waypoint at the default 3 units would cut every corner into the walls.
// A third of a cell is more than a physics step's travel, so no waypoint is missed.
inline constexpr float kNextWayPointDistance = 0.3f;
// The hero's circle leaves a little play in a corridor; the enemies' trigger is a little smaller, so a touch means
// the two really meet.
inline constexpr float kHeroRadius = 0.4f;
inline constexpr float kEnemyTouchRadius = 0.35f;
inline constexpr float kPickupRadius = 0.1f;
inline constexpr float kTunnelMouthSize = 0.3f;

// --- Match rules.
inline constexpr int32_t kPlayerHP = 3;          // the default: three spare lives, four in all
inline constexpr float kOnPlayerDamageOffcet = 1.5f;  // long enough to see the hit before the enemies head home
inline constexpr int32_t kScorePerEnemyKill = 200;    // 200, 400, 800, 1600 for the four kills of one rage
inline constexpr int32_t kPickupScore = 10;
inline constexpr int32_t kBoostPickupScore = 50;
inline constexpr float kBoostDuration = 6;  // time to reach an enemy or two at the hero's speed
inline constexpr float kPichPerCollect = 0.02f;
inline constexpr float kTimeToResetPich = 0.5f;  // a pause of two or three cells resets the pitch

// --- The enemies, in the manager's order red, pink, blue, yellow. Wake-ups are staggered so they leave the pen
// one by one, the red one at once.
inline constexpr std::array<float, 4> kWaitBeforeAwake = {0.5f, 2, 4, 6};
// Each leg of a pen slide lasts this / speed factor: under half a second.
inline constexpr float kContentMoveSpeed = 0.4f;
// New chase and flee targets twice and a half a second: fresh enough to follow a turning hero.
inline constexpr float kPathUpdateRate = 0.4f;
// Where each look sits in the pen, relative to the door.
inline constexpr std::array<float, 4> kPenOffsetX = {0, -1, 1, 2};
// Patrol points per enemy (cells; each is visited at its centre), one loop in each quarter of the maze.
inline constexpr std::array<std::array<std::array<int, 2>, 4>, 4> kPatrol = {{
    {{{16, 19}, {19, 19}, {19, 15}, {16, 15}}},
    {{{4, 19}, {1, 19}, {1, 15}, {4, 15}}},
    {{{14, 3}, {19, 3}, {19, 1}, {11, 1}}},
    {{{6, 3}, {1, 3}, {1, 1}, {9, 1}}},
}};
// Red chases after a tenth of the board, yellow after a quarter; pink and blue keep their defaults (20 and 30).
inline constexpr float kRedProgress = 0.1f;
inline constexpr float kYellowProgress = 0.25f;
// Pink aims four cells ahead, blue mirrors two cells ahead about red.
inline constexpr float kPinkAhead = 4;
inline constexpr float kBlueAhead = 2;
// Flee points (cell centres): the four corners and four side corridors, far apart so a fleeing enemy always has
// somewhere to go.
inline constexpr std::array<std::array<int, 2>, 8> kFleePoints = {
    {{1, 19}, {19, 19}, {1, 1}, {19, 1}, {4, 15}, {16, 15}, {4, 7}, {16, 7}}};

// --- The opponent: bursts of a few pickups at the player's pace, 10 points each like the player's, with a short
// rest after each burst and a longer one after each round.
inline constexpr int32_t kEnemyCollScore = 10;
inline constexpr float kEnemyRoundOffcet = 4;
// Also the pause between the refill's groups: a board comes back in about 13 seconds.
inline constexpr float kOffcetPerCollect = 0.2f;
inline constexpr std::array<WUX_P_OponentCollectableSequence, 3> kOpponentBursts = {{
    {{3, 7}, {0.8f, 2.0f}},
    {{2, 6}, {1.0f, 2.5f}},
    {{4, 9}, {0.5f, 1.5f}},
}};

// --- Screens.
inline constexpr float kFadeDuration = 0.3f;
inline constexpr float kTutorialCycle = 2;         // the swipe cue repeats every two seconds
inline constexpr float kTutorialCueOff = 1.2f;     // and shows for the first 1.2
inline constexpr float kTimerBarWidth = 600;       // pixels
inline constexpr float kCameraHalfHeight = 19;     // the maze's 21 columns fill the portrait width, the HUD the rest

}  // namespace maze_scene
