#pragma once

// The values the wall-jump runner's scene chooses, in one place. World units: the portrait view is 10 units tall
// and 5.625 wide (orthographic half-height 5 on the 1080 x 1920 screen), centred on the origin; the world moves
// down past the player, who stays on one line near the bottom.
namespace wall_scene {

// --- View. ---
// Half-height 5 frames a chunk of 10 units exactly; taller screens than the 16:9 reference widen to 6 (the
// camera fit's own rule).
inline constexpr float kCameraSize = 5;
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kViewHalfWidth = 2.8125f;

// --- The player. ---
// The run line on each wall: 0.7 inside the view's edge, so the wall sprites, the hazards on them and the monkey
// all show.
inline constexpr float kWallX = 2.1f;
// The player stays 2.5 below the centre: 7.5 units of track show ahead of it, over a second of warning at the
// normal speed.
inline constexpr float kPlayerY = -2.5f;
inline constexpr float kPlayerRadius = 0.3f;
// A leap takes 0.3 s: at the normal speed the world moves 1.2 units meanwhile, half of the 2.5 between two hazard
// rows, so a leap started when the next hazard is 1.7 to 3 units ahead lands clear of the other wall's last one.
inline constexpr float kTimeToJump = 0.3f;
// A low arc (0.6 up at mid-leap): the leap mostly crosses; its top decides what it touches mid-air.
inline constexpr float kJumpPower = 0.6f;
// The death leap falls off the bottom of the view in 0.8 s, after a short hop.
inline constexpr float kDiePower = 2;
inline constexpr float kTimerDie = 0.8f;
inline constexpr float kDieY = -8;
// Animator "Speed" of the run: normal, and during the boost (the world goes 1.75 times as fast).
inline constexpr float kRunAnimSpeed = 1;
inline constexpr float kBoostAnimSpeed = 1.75f;

// --- The world. ---
// Normal and boost speeds of the track. 4 units/s gives 0.6 s between two hazard rows, a tap rhythm a person can
// follow; the boost nearly doubles it while the player cannot die.
inline constexpr float kNormalSpeed = 4;
inline constexpr float kBoostSpeed = 7;
// The speed eases up to the boost in 0.3 s and back down in 0.5 s.
inline constexpr float kSpeedUpSeconds = 0.3f;
inline constexpr float kSpeedDownSeconds = 0.5f;
// Origin reset period (the routine exists but nothing starts it).
inline constexpr float kResetTime = 10;

// --- Chunks. ---
// A chunk is one view tall, its origin at its bottom. Hazards sit in four rows 2.5 apart, the same spacing across
// chunk borders (1.25 from each end), so no two lethal things on facing walls are closer than 2.5: from every run
// position one tap reaches a wall that stays clear for the leap.
inline constexpr float kChunkHeight = 10;
inline constexpr float kRowSpacing = 2.5f;
inline constexpr float kFirstRowY = 1.25f;
inline constexpr int kRowsPerChunk = 4;
// The spawn trigger sits on the chunk's top: when the top reaches the player's line, the chunk after next is
// placed 2.5 units above the view (1.5 on the widened view of tall screens), so the track holds two or three chunks
// and never more than it must. The despawn trigger lies 3 units above the top, so a chunk goes once its top is below
// the view.
inline constexpr float kSpawnTriggerY = 10;
inline constexpr float kDespawnTriggerY = 13;
inline constexpr float kTriggerBandHeight = 0.4f;
inline constexpr float kTriggerBandWidth = 6;
// With those triggers at most three drawn chunks are on the track at once (the one the player is leaving, the next,
// the one just placed); each biome's pool holds four, one more than the track can take from it.
inline constexpr int kChunksOnTrack = 3;
inline constexpr int kChunksPerBiome = 4;
static_assert(kChunksPerBiome > kChunksOnTrack, "a biome's pool must hold more chunks than the track");
// Three biomes, so the cycle shows a switch, another one, and the wrap back to the first.
inline constexpr int kBiomeCount = 3;
// Draw order: chunk backgrounds under the wall sprites; a biome's parallax picture below them (the transition
// chunk's background at -7 and the old biome's at -9 are the chunk manager's own defaults).
inline constexpr int kChunkBackgroundOrder = -6;
inline constexpr int kParallaxBackgroundOrder = -8;

// --- Hazards. ---
inline constexpr float kHazardSize = 0.8f;
// A thrower's rock: it drops 5 units down its wall in 3.2 s of design time (2 s scaled at time scale 1, about
// 2.5 units/s, so it closes in at 6.5 units/s on a player below). Thrown when the thrower is 3.5 ahead, it leaves a
// third of a second to leap once the other wall is clear; a second, "predicting" rock follows from 2.6 ahead while
// the player is still on that wall.
inline constexpr float kRockSize = 0.4f;
inline constexpr float kRockDrop = 5;
inline constexpr float kRockSeconds = 3.2f;
inline constexpr float kShootZoneY = -3.5f;
inline constexpr float kPredictZoneY = -2.6f;
// Width of a zone that only a player on that wall crosses.
inline constexpr float kWallZoneWidth = 1.2f;
// Extra rocks of the triple thrower follow 0.15 s apart (the default), a little to the side.
inline constexpr float kExtraRockSideStep = 0.15f;
// A dropper wakes when it is 4.5 ahead and slides 1.5 down its wall in 1.6 s of design time (1 s scaled); the row
// below a dropper is left empty, so it never comes within 2.5 of a hazard on the other wall.
inline constexpr float kDropperWakeY = -4.5f;
inline constexpr float kDropperDrop = 1.5f;
inline constexpr float kDropperSeconds = 1.6f;
// Its warning sign hides once the player is 1.5 past it.
inline constexpr float kDropperPassedY = 1.5f;

// --- Pickups. ---
// Gems and shields sit on the clear wall beside a hazard row, where a player avoiding that row runs anyway.
inline constexpr float kPickupRadius = 0.3f;

// --- Score and time. ---
// One metre per tick, ten ticks a second: 10 m/s, so the first biome switch comes after 20 s of running.
inline constexpr int kScorePerTick = 1;
inline constexpr float kTickPerSecond = 10;
// During the boost 2 more points a tick, ten ticks a second (the opponent's one-time bonus is also 2).
inline constexpr int kSpeedUpScorePerTick = 2;
inline constexpr float kSpeedUpTickPerSecond = 10;

// --- Gems and the boost. ---
// Three gems fill the row; a boost lasts 3 s (about 20 units of track at the boost speed).
inline constexpr int kCountNeedGem = 3;
inline constexpr float kBoostSeconds = 3;

// --- Match screen. ---
// The blinking shield icon fades out and back in 0.25 s each way.
inline constexpr float kShieldInterval = 0.25f;
// The host's "retry" restarts a match; the screen shows no restart button of its own.
inline constexpr bool kNeedRestart = false;

// --- Scripted intro (its own small cast, in the upper half of the view). ---
inline constexpr float kIntroMonkeyMove = 0.8f;
inline constexpr float kIntroThrowDelay = 0.4f;
inline constexpr float kIntroProjectileFlight = 0.5f;
inline constexpr float kIntroHitJumpPower = 1;
inline constexpr float kIntroHitJumpSeconds = 0.6f;
inline constexpr float kIntroLeapPower = 0.6f;
inline constexpr float kIntroLeapSeconds = 0.4f;
inline constexpr float kIntroSecondMonkeyMove = 1.2f;
inline constexpr float kIntroKillSecondMonkey = 1;
inline constexpr float kIntroObstacleMove = 1.2f;
inline constexpr float kIntroGemRowMove = 1.5f;
inline constexpr float kIntroGem1 = 0.5f;
inline constexpr float kIntroGem2 = 0.9f;
inline constexpr float kIntroGem3 = 1.3f;
// The intro's scrolling backgrounds: their normal speed and during the demo boost.
inline constexpr float kIntroStartSpeed = 0.5f;
inline constexpr float kIntroBoostSpeed = 1.5f;

}  // namespace wall_scene
