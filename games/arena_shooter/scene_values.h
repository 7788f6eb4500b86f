#pragma once
#include <cstdint>
#include <iterator>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// Every value the arena scene chooses, in one place. Units are metres and seconds, on the x-y plane seen from
// above. Bodies move by force against linear damping, so a steady force F on mass m with damping c settles at the
// speed F / (m c).
namespace arena_scene {

// Layers of the scene's colliders (only masks read them; the collision matrix is left as it is).
inline constexpr int kHeroLayer = 8;
inline constexpr int kEnemyLayer = 9;
inline constexpr int kHeroShotLayer = 10;
inline constexpr int kEnemyShotLayer = 11;
inline constexpr int kPickupLayer = 12;
inline constexpr int kZoneLayer = 13;

// The camera shows 16 m of height (9 m of width on the portrait screen); enemies appear 1 m beyond the top and
// bottom edges, so every spawn is off screen or at its rim.
inline constexpr float kCameraSize = 8;
inline constexpr engine::Vector3 kCameraOffset{0, 0, -10};
// The rig closes a good share of the gap each step: the hero stays near the centre, the view does not jerk.
inline constexpr float kCameraLerp = 5;
inline constexpr float kSpawnOffset = 1;

// The hero: 4.5 m/s at full stick (force 22.5 on mass 1 with damping 5), faster than every enemy, so moving away
// keeps it out of reach; the heavy damping stops it within a step or two of the stick's release.
inline constexpr float kHeroMass = 1;
inline constexpr float kHeroDamping = 5;
inline constexpr float kHeroForce = 22.5f;
inline constexpr float kHeroSpeed = kHeroForce / (kHeroMass * kHeroDamping);
inline constexpr float kHeroRadius = 0.4f;
// Ten points of health, about ten bites.
inline constexpr int32_t kHeroHealth = 10;
// A shot every 0.45 s at the nearest enemy within 7 m (inside the 8 m half height: what it shoots at is on screen).
inline constexpr float kHeroAttackDelay = 0.45f;
inline constexpr float kHeroRange = 7;
// During a sun's special attack: a heavier shot three times as often.
inline constexpr float kHeroSpecialDelay = 0.15f;
inline constexpr engine::Vector3 kFirePoint{0, 0.3f, 0};
// Shots at 14 m/s for 0.8 s reach 11 m, past the range, so a shot at a fleeing enemy still lands.
inline constexpr float kHeroShotSpeed = 14;
inline constexpr float kHeroShotLife = 0.8f;
inline constexpr float kShotRadius = 0.2f;
inline constexpr int32_t kHeroShotDamage = 1;
inline constexpr int32_t kHeroSpecialShotDamage = 3;
// The hero's states last as long as a shot's look.
inline constexpr float kHeroAttackLook = 0.3f;

// Enemies: mass 1 with damping 4, so their force over 4 is their speed.
inline constexpr float kEnemyMass = 1;
inline constexpr float kEnemyDamping = 4;
inline constexpr float kEnemyRadius = 0.35f;
// A bite reaches a little past touching (0.75 m between the centres).
inline constexpr float kMeleeRange = 0.9f;
inline constexpr float kMeleeDelay = 1;
inline constexpr int32_t kMeleeDamage = 1;
inline constexpr float kMeleeLook = 0.4f;
// The crab: the common enemy, 2.5 m/s, two shots.
inline constexpr float kCrabForce = 10;
inline constexpr int32_t kCrabHealth = 2;
inline constexpr int32_t kCrabPoints = 10;
// The eel: quick (3.5 m/s, still slower than the hero) and frail.
inline constexpr float kEelForce = 14;
inline constexpr int32_t kEelHealth = 1;
inline constexpr int32_t kEelPoints = 5;
// The urchin: slow (1.8 m/s), sturdy, and it shoots from 6 m every 2.5 s; its shots fly 6 m/s for 1.5 s, less
// than its delay, so each urchin has at most one shot in the air.
inline constexpr float kUrchinForce = 7.2f;
inline constexpr int32_t kUrchinHealth = 3;
inline constexpr int32_t kUrchinPoints = 20;
inline constexpr float kUrchinRange = 6;
inline constexpr float kUrchinDelay = 2.5f;
inline constexpr float kUrchinShotSpeed = 6;
inline constexpr float kUrchinShotLife = 1.5f;
inline constexpr int32_t kUrchinShotDamage = 1;
inline constexpr float kUrchinLook = 0.5f;
static_assert(kUrchinShotLife < kUrchinDelay);

// Waves, each delay above 0: they thicken until spawns (4 a second in the last) outrun what the hero's fire can
// kill (about one a second), so a hero that stands still is overrun once the last wave runs, about a minute in.
struct WaveValues {
  float delay;
  float duration;
  int kinds;  // the first this many of crab, eel, urchin
};
inline constexpr WaveValues kWaves[] = {{1.5f, 15, 1}, {1.0f, 20, 2}, {0.6f, 25, 3}, {0.25f, 30, 3}};
static_assert(kWaves[0].delay > 0 && kWaves[1].delay > 0 && kWaves[2].delay > 0 && kWaves[3].delay > 0);
// Spawns usually come from any side and sometimes (three in ten) straight ahead of where the hero last went,
// spread up to half a radius sideways: running in a straight line is punished, not every step.
inline constexpr float kChanceToSpawnInFront = 0.7f;
inline constexpr float kFrontSpread = 0.5f;

// Kill drops: one kill in seven drops a star or a sun where it died, at most four lie on the field, for 8 s.
inline constexpr float kDropChance = 0.15f;
inline constexpr int kMaxPickups = 4;
inline constexpr float kPickupLife = 8;
inline constexpr float kPickupRadius = 0.5f;
inline constexpr int32_t kStarHeal = 3;
inline constexpr float kSunDuration = 5;
// The going-away look of a pickup.
inline constexpr float kPickupLook = 0.4f;

// The host's power: five health per unit of its value ("power_1" 2 gives a layer of 10, as much again as the
// hero's own), and it may be healed like the hero's own.
inline constexpr int32_t kPowerHealthMultiplier = 5;

// Hazards: pools that burn 2 health a second (1 every 0.5 s) while the hero stands in them, near the start where a
// kiting hero crosses them now and then; one has a bridge over it.
inline constexpr float kHazardRadius = 1.5f;
inline constexpr int32_t kHazardBaseDamage = 1;
inline constexpr int32_t kHazardDamagePerSecond = 2;
inline constexpr engine::Vector2 kHazards[] = {{5, 9}, {-7, -5}, {9, -9}};
inline constexpr engine::Vector2 kBridgeCentre{5, 9};
inline constexpr engine::Vector2 kBridgeSize{4, 1.2f};

// The opponent keeps pace with the waves: per wave the wait between random gains and the ladder of gains (a
// draw above a chance takes that gain; the first chance is 0, so a draw of exactly 0 alone takes the last).
inline constexpr float kOpponentStartDelay = 2;
struct OpponentGain {
  int32_t gain;
  float chance;
};
struct OpponentWaveValues {
  float minDelay, maxDelay;
  OpponentGain gains[3];
};
// Per wave about what a hero that kills well earns by its kills: from 5 points a second in the first wave to
// about 20 in the last.
inline constexpr OpponentWaveValues kOpponentWaves[] = {
    {1.5f, 3, {{10, 0}, {15, 0.5f}, {20, 0.8f}}},
    {1, 2, {{5, 0}, {10, 0.4f}, {20, 0.85f}}},
    {0.8f, 1.6f, {{5, 0}, {10, 0.3f}, {20, 0.8f}}},
    {0.5f, 1.2f, {{10, 0}, {20, 0.5f}, {40, 0.9f}}},
};
static_assert(std::size(kOpponentWaves) == std::size(kWaves), "one opponent entry per wave");

// The floating texts over the characters rise from a little above them.
inline constexpr engine::Vector3 kTextOffset{0, 0.8f, 0};
// Death to launcher, in real seconds.
inline constexpr float kGoToLauncher = 1.5f;

}  // namespace arena_scene
