#pragma once

// The values the ape runner's scene chooses, in one place. Units: the track's ground top is y = 0, the ape runs
// along +X in the lane z = 0, and the world keeps the engine's gravity of 9.81 (it is shared by every scene, so the
// ape is tuned to it rather than changing it).
namespace ape_scene {

// --- The ape ---
// Top speed 8 units/s, reached 2 s into the run (8 units): the start chunks give it that room before any hazard.
inline constexpr float kMoveSpeed = 8;
inline constexpr float kMoveSpeedAcceleration = 4;
// A jump's upward speed: apex 2.5 units after 0.71 s, 1.43 s in the air, 11.4 units long at top speed, so it clears
// every jumpable hazard (at most 1.4 high, 4 long) with room to spare, and every gap (at most 5 wide).
inline constexpr float kJumpForce = 7;
inline constexpr float kGravity = 9.81f;
// The capsule's radius; its running, sliding and hanging shapes are the controller's own (2, 1 and 3 high).
inline constexpr float kCapsuleRadius = 0.4f;
// The ground test: a small sphere at the feet, on the ground layer only.
inline constexpr float kGroundCheckRadius = 0.2f;
inline constexpr float kGroundCheckRadiusForSound = 0.3f;
// The ape's start beside the teacher, and the step the tutorial adds to it.
inline constexpr float kApeStartX = 2;
inline constexpr float kPlayerStartOffsetX = 1;

// --- Speed-up ---
// 1 + 0.002 x distance: 1.5 after 250 units, up to the ceiling of 2 at 500 units. At twice real speed a frame still
// moves the ape 0.27 units, well inside the thinnest trigger (0.4 wide), and the physics does at most 2 steps a
// frame.
inline constexpr float kTimeIncrementor = 0.002f;
inline constexpr float kMaxTimeScale = 2;

// --- Layers ---
inline constexpr int kGroundLayer = 8;
inline constexpr int kCollectableLayer = 9;
inline constexpr int kMagnetLayer = 10;
inline constexpr int kRagdollLayer = 11;

// --- Items ---
// A banana pays 1, toilet paper 3; a beer makes the ape invincible for the class's 5 s.
inline constexpr int kBananaPoints = 1;
inline constexpr int kToiletPaperPoints = 3;
// Items float at 0.8 (inside a running or sliding ape's capsule) on the ground, and at 2.2 over gaps, where a jump
// passes.
inline constexpr float kItemHeight = 0.8f;
inline constexpr float kItemOverGapHeight = 2.2f;
// Pooled pick-up effects and "+N" texts: each lives a second at most, and items come at most four a second (more
// for a moment when the magnet pulls a chunk's few in at once), so 10 of each never run out.
inline constexpr int kEffectPoolSize = 10;

// --- Magnet ("power_1") ---
// A sphere of 6 units around the ape; pulls start at 10 and reach 20 units/s after 0.5 s, faster than the ape's top
// speed plus a liana boost (13), so every pull arrives; a pull ends within 0.3 units, inside the ape's capsule.
inline constexpr float kMagnetRadius = 6;
inline constexpr float kMagnetStartSpeed = 10;
inline constexpr float kMagnetEndSpeed = 20;
inline constexpr float kMagnetRamp = 0.5f;
inline constexpr float kMagnetArrive = 0.3f;

// --- Level ---
// Three copies of each level chunk at start: with about six chunks in play and twelve kinds, an id is rarely in
// play more than three times, so a run seldom has to build a chunk.
inline constexpr int kPoolChunksCount = 3;
// The ground is 2 deep below y = 0 and 3 wide across the lane.
inline constexpr float kGroundDepth = 2;
inline constexpr float kTrackWidth = 3;
// Every chunk's generate trigger sits 6 units in (past the ape's start on the first chunk).
inline constexpr float kGenerateTriggerX = 6;
// The first chunk (the tutorial's) and the two flat start chunks: 64 units before the first hazard.
inline constexpr float kFirstChunkWidth = 24;
inline constexpr float kStartChunkWidth = 20;
// Hazards: a jumpable gap is 4 wide; a liana's gap 14 (too wide for a jump, so only the liana crosses it).
inline constexpr float kGapWidth = 4;
inline constexpr float kLianaGapWidth = 14;
// Slide-under obstacles start 1.3 above the ground: over a sliding ape (1 high), into a running one (2 high).
inline constexpr float kLowObstacleBottom = 1.3f;
// The horizontal liana: its origin 4.8 above the gap's middle, its trigger from 2.6 up (over a running ape's head,
// 2, so only a jump reaches it) and from 2.5 into the gap, so that a jumping ape comes in from the side, high
// enough (1.6 or more) for its taller hanging capsule to stay inside; the curve keeps a hanging ape 3.5 to 5 high.
// A takeoff from 7 to 0.3 before the gap gets there that high.
inline constexpr float kLianaHeight = 4.8f;
inline constexpr float kLianaTriggerBottom = 2.6f;
inline constexpr float kLianaTriggerInset = 2.5f;
// The vertical liana hangs from 8 down to 2, over a 5-wide gap that a jump also clears.
inline constexpr float kVerticalLianaTop = 8;
inline constexpr float kVerticalLianaBottom = 2;
// A rolling barrel waits 14 units beyond its trigger and rolls at the class's 3 units/s.
inline constexpr float kRollingBarrelLead = 14;

// --- Camera ---
// 18 units back with a 60° view: 11.7 units across, from 2 behind the ape to 10 ahead (over a second at top speed).
inline constexpr float kCameraDistance = 18;
inline constexpr float kCameraLead = 4;
inline constexpr float kCameraHeight = 3;
// The class default (10 s) would leave the camera 80 units behind a running ape; 0.1 s keeps it within one.
inline constexpr float kCameraSmoothTime = 0.1f;

// --- Tutorial and its clip events ---
// The throw clip: the ape takes the beer at 0.3 s and throws it at 0.6 s; the clip ends at 1 s.
inline constexpr float kTakeObjectTime = 0.3f;
inline constexpr float kThrowObjectTime = 0.6f;
inline constexpr float kThrowClipLength = 1;
// The teacher stands 4 units ahead of the ape's start, beside the lane; its head is 1.8 up.
inline constexpr float kTeacherAheadX = 4;
inline constexpr float kTeacherZ = 1.5f;
inline constexpr float kTeacherHeadY = 1.8f;

// --- Pieces and effects ---
// Explosions play 1 s and then destroy themselves.
inline constexpr float kExplosionSeconds = 1;
// Loose pieces weigh 5, so the barrel's 100-strong push throws them at up to 20 units/s.
inline constexpr float kPieceMass = 5;

}  // namespace ape_scene
