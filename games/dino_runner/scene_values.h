#pragma once
#include <array>
#include <string_view>

// The values the dino runner's scene chooses, in one place, each with its reason. The track runs along +z; a
// chunk is 30 units long with three lanes; lane i lies at x = (1 - i) * kLaneSpacing, so lane 0 is on the right and
// a left swipe (one lane up the lane list) moves toward -x.
namespace dino_scene {

// --- Track geometry ---
inline constexpr int kLaneCount = 3;
// Lanes 2.5 apart: a runner (1 wide) in the next lane clears an obstacle (1.4 wide) by 0.7.
inline constexpr float kLaneSpacing = 2.5f;
inline constexpr float kChunkLength = 30;
// Height of the hills some chunks have (lanes rise to 3/4 of it): gentle enough to run over.
inline constexpr float kHillHeight = 1.6f;
// Rows of things along a chunk, 7.5 apart also across chunk ends (27.5 to the next chunk's 5).
inline constexpr std::array<float, 4> kRowZ{5, 12.5f, 20, 27.5f};
// The chunk asks for the next one when the runner passes its middle: the new chunk lands three chunks ahead, so at
// least 60 units lie ahead of the lead lane point (at most 12 ahead of the runner) at all times.
inline constexpr float kSpawnTriggerZ = 15;
// Retired once the runner leaves it.
inline constexpr float kDespawnTriggerZ = 29.5f;
// The retired content sinks 6 units below the track: the generator's default height (6, upward) would lift it,
// where the track should sink away.
inline constexpr float kSinkHeight = -6;
// A retired chunk sinks for 3 s (not the generator's 6): the rearmost lane point, the boss's, walks at most 21
// units (2.1 s) behind the runner, so it has left the chunk before the chunk goes back to its pool; and a sinking
// chunk's things move every step, so one sinking chunk at a time costs half what two do.
inline constexpr float kSinkSeconds = 3;
// Three start chunks (no harm), so the intro and the first seconds of the run are calm.
inline constexpr int kStartChunks = 3;
// Each setting's pool holds 8 chunks: the track holds at most 6 of one setting (one or two sinking, the runner's,
// three ahead), so a pool never runs dry.
inline constexpr int kChunksPerSetting = 8;
inline constexpr int kSettings = 2;
// Pool chunks wait far below the track until placed (their content is hidden one frame after wiring).
inline constexpr float kPoolDepth = -200;
// A setting change every 800 points (the generator's default), about 80 s of run at 10 points a second.
inline constexpr int kPointsToTransition = 800;

// Chunk patterns, one text per row (rows at kRowZ), each row written left lane, middle lane, right lane as the
// runner sees them: X rock, D crate (both harm), c clay, h heart, r random clay point, b bone (shown only while a
// boss is up), . nothing. Every harm row leaves a free lane one swipe from wherever the row before let the runner
// be (a row without harm lets it be anywhere), and each pattern has one bone per lane, on a path a runner can
// follow: a runner that keeps to one lane takes at most one bone a chunk.
using Pattern = std::array<std::string_view, 4>;
struct ChunkPattern {
  Pattern rows;
  bool hill;
  // A creature crosses the track ahead of the runner.
  bool critter;
};
inline constexpr std::array<ChunkPattern, 5> kJunglePatterns{{
    {{"X.b", "cbc", "b.X", "r.."}, false, false},
    {{".Xb", "cbr", "XhX", "b.."}, false, false},
    {{"..X", "XbX", "cXb", "b.r"}, false, true},
    {{"r.b", "XbX", "b.c", ".X."}, true, false},
    {{"X.b", "XX.", "b.X", "cbr"}, false, false},
}};
inline constexpr std::array<ChunkPattern, 5> kDesertPatterns{{
    {{"D.b", "cbD", ".D.", "b.h"}, false, false},
    {{".Db", "DbD", "b.r", "XcX"}, false, false},
    {{"..D", "bD.", "D.b", "rbc"}, false, true},
    {{"c.c", "XbD", "b.b", ".Xr"}, true, false},
    {{"D.b", "DD.", "bbc", "hX."}, false, false},
}};
inline constexpr ChunkPattern kTransitionPattern{{"c.c", "b..", ".b.", "..b"}, true, false};

// --- Things on the track ---
// Trigger boxes: obstacles 1.4 wide and 1.2 deep; pickups 1 all round. The runner moves at most 1.2 units a
// physics step (10 units/s at time scale 6, whose step is 0.12 s), less than the 2.2 units over which its box and
// an obstacle's overlap, and the 2 over which it overlaps a pickup, so no contact is stepped over.
inline constexpr float kObstacleWidth = 1.4f;
inline constexpr float kObstacleDepth = 1.2f;
inline constexpr float kPickupSize = 1;
inline constexpr int kClayPoints = 10;
inline constexpr int kBigClayPoints = 25;
// Random clay points: clay 40, heart 15, invincibility 10 (at index 2, where the power's bonus goes), big clay 35.
// With "power_1" the invincibility covers 40 of the 100 and the big clay after it only 5.
inline constexpr std::array<int, 4> kRandomClayChances{40, 15, 10, 35};
inline constexpr int kInvincibleCandidate = 2;
// An invincibility pickup lasts 3 s (the power adds its value).
inline constexpr float kInvincibleSeconds = 3;
// The crossing creature runs 14 units at 8 units/s once the runner reaches the chunk's first row.
inline constexpr float kCritterSpeed = 8;

// --- The runner ---
// Health 3 of 5: one lane point per health value, 3 units apart on the track.
inline constexpr int kStartHealth = 3;
inline constexpr int kMaxHealth = 5;
inline constexpr float kPointSpacingFraction = 0.1f;  // of the first chunk: 3 units
inline constexpr float kFirstPointFraction = 0.4f;    // point 0 at z 12, point 4 at z 24
// The boss point starts 9 units behind point 0, on the middle lane.
inline constexpr float kBossPointFraction = 0.1f;
inline constexpr int kBossLane = 1;
// The points walk 10 units/s: a chunk takes 3 s at time scale 1.
inline constexpr float kPointSpeed = 10;
// Steering: sideways and up fast (12/s: 90 % of a lane change in 0.2 s of game time), along the track 6/s (the
// runner trails its point by under 2 units).
inline constexpr float kSteerSideways = 12;
inline constexpr float kSteerUp = 12;
inline constexpr float kSteerForward = 6;
inline constexpr float kTurnStrength = 5;
inline constexpr float kFaceThePointWithin = 0.5f;
// The runner's box.
inline constexpr float kRunnerWidth = 1;
inline constexpr float kRunnerHeight = 1.5f;
inline constexpr float kRunnerDepth = 1;
// Where the intro starts the runner: 10 units behind its first lane point, by the volcano.
inline constexpr float kRunnerIntroZ = 8;

// --- Bosses ---
// Five bones beat a boss. A boss's bones are on the chunks placed after it came, which the runner reaches 8 to
// 12 s later; of an 18 s countdown (bones must land 0.5 s before it ends) that leaves at most four chunks, so a
// runner that keeps to one lane takes at most four bones and is eaten, while one that follows the bones can take
// three a chunk.
inline constexpr int kBossHealth = 5;
inline constexpr float kBossMinWait = 10;
inline constexpr float kBossMaxWait = 20;
inline constexpr float kTimeToEatPlayer = 18;
inline constexpr int kBossBonus = 100;
// The meal is quick: the boss covers the at most 21 units to the runner at 25 units/s (not the controller's 5,
// which takes 4 s during which the runner, no longer steering, runs blind into what is ahead), then bites for half
// a real second. So the countdown, not the track, ends the run, and the meal is long over before the next boss can
// come (at least kBossMinWait after the countdown).
inline constexpr float kBossMoveToPlayerSpeed = 25;
inline constexpr float kBossBiteSeconds = 0.5f;
inline constexpr float kBoneFlightSeconds = 0.5f;
// A boss closes in slowly along the track (4/s: it trails its point by 2.5 units) and follows the lane and the
// ground quicker, so it stays behind the runner's column.
inline constexpr float kBossSteerSideways = 3;
inline constexpr float kBossSteerUp = 6;
inline constexpr float kBossSteerForward = 4;
// After the kill the boss stands a second before it runs on.
inline constexpr float kBossRestSeconds = 1;
// Where a boss sits during its meal: just behind the runner.
inline constexpr float kBossMealBehind = 1.5f;

// --- Run, score and end ---
// 10 run points per second of the run clock.
inline constexpr float kScorePerSecond = 10;
// The level ends 2 s after the death, so the end text and the death are seen before the launcher comes back.
inline constexpr float kLevelEndSeconds = 2;
// The difficulty steps: the time scale climbs from 1 to 6 over 180 s of run clock (about 90 real seconds), past
// what a person can follow, so every run ends. Even at 6 the runner moves 1.2 units a physics step, inside the 2.2
// over which its box and an obstacle's overlap.
struct Step {
  float time, scale;
};
inline constexpr std::array<Step, 10> kDifficulty{{{0, 1},
                                                   {20, 1.25f},
                                                   {40, 1.5f},
                                                   {60, 1.8f},
                                                   {80, 2.2f},
                                                   {100, 2.7f},
                                                   {120, 3.3f},
                                                   {140, 4},
                                                   {160, 5},
                                                   {180, 6}}};
// A resume during the run kills the runner (leaving the app is no way round a boss).
inline constexpr bool kKillIfPause = true;
// The opponent's mirrored score stays within the challenge's target.
inline constexpr bool kClampEnemieScore = true;

// --- Looks and texts ---
// An invincibility pickup grows the runner by a third over half a second (and back, before it ends).
inline constexpr float kPickupGrowth = 1.3f;
inline constexpr float kGrowSeconds = 0.5f;
// Floating "+N" texts: 0.3 s, then a 0.4 s fade; a few a second at most, so small pools do.
inline constexpr float kTextDelay = 0.3f;
inline constexpr float kTextFade = 0.4f;
inline constexpr int kScoreTexts = 6;
inline constexpr int kHealthTexts = 4;
// The boss panel slides away a second after a defeat.
inline constexpr float kBossPanelLinger = 1;

// --- Lava ---
// The lava keeps 6 units behind the boss's point, out of the runner's way; its surface swells every 2 s.
inline constexpr float kLavaBehindBossPoint = 6;
inline constexpr float kLavaSwellSeconds = 2;
// It starts under the volcano and the intro brings it up to just behind the start.
inline constexpr float kLavaStartZ = -10;
inline constexpr float kLavaIntroZ = -1;
inline constexpr float kVolcanoZ = -14;

// --- Intro ---
inline constexpr float kLavaMoveDelay = 0.2f;
inline constexpr float kLavaMoveSeconds = 1.5f;
inline constexpr float kRunnerReactionDelay = 0.5f;
inline constexpr float kRunnerMoveDelay = 0.8f;
inline constexpr float kRunnerMoveSeconds = 1;
// Shorter than the runner's move: the run begins as the runner reaches the track.
inline constexpr float kStartGameDelay = 0.6f;
// The volcano pulses by 15 % every quarter second until the runner sets off.
inline constexpr float kVolcanoPulse = 1.15f;
inline constexpr float kVolcanoPulseSeconds = 0.25f;

// --- Camera ---
// Behind and above the runner, far plane 70: a person sees about 60 units of track ahead.
inline constexpr float kCameraBack = 9;
inline constexpr float kCameraUp = 5;
inline constexpr float kCameraPitch = 18;
inline constexpr float kCameraFar = 70;
inline constexpr float kCameraFollow = 8;

}  // namespace dino_scene
