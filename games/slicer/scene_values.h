#pragma once
#include <array>
#include <cstdint>

#include "engine/math/vector3.h"

// Every value the slicing scene chooses, in one place. Units are metres, kilograms and seconds, y up, z away from
// the camera. Foods fly in the plane z = 0, which the blade cuts.
namespace slicer_scene {

// The camera stands back by the blade's depth (17), so the blade cuts the plane the foods fly in; a 60-degree view
// shows 19.6 m of that plane top to bottom (y in [-9.8, 9.8]) and 11 m across (x in [-5.5, 5.5]) in portrait.
inline constexpr engine::Vector3 kCameraPosition{0, 0, -17};
inline constexpr float kCameraFieldOfView = 60;
inline constexpr float kScreenHalfWidth = 5.5f;

// Foods: spheres of 0.5 m radius (a tenth of the screen's width), as big as a thumb can easily hit.
inline constexpr float kFoodRadius = 0.5f;
// Throws are impulses of 4 to 6 N s; at 0.32 kg a food leaves at 12.5 to 18.75 m/s and rises 8 to 18 m, so from
// the throw line every food peaks inside the screen (between y = -3 and 7) and is in view for 2 to 3.5 s.
inline constexpr float kFoodMass = 0.32f;
// Just below the screen's bottom edge (-9.8) and a food's radius: thrown objects come into view as they rise.
inline constexpr float kThrowLineY = -11;
// The throw points, spread across the screen; groups of four and five and the fire salvo use points 0 to 4, 6, 7
// and 9, which spread them across the screen too.
inline constexpr std::array<float, 10> kSpawnX{-4, -2, 0, 2, 4, -3, -1, 1, 3, 0.5f};
// The three points of the pairs and trios.
inline constexpr std::array<float, 3> kSpawnUpX{-2.5f, 0, 2.5f};
// Each point leans its throw toward the middle by this much per metre off centre (6 degrees at the edges), so a
// food drifts at most 2 m/s sideways and stays in view until it falls.
inline constexpr float kThrowLeanPerMetre = 1.5f;

// The kill zone: a wide trigger well below the throw line (its top at y = -15), so objects only meet it on their
// way down, and every thrown object meets it, whatever its drift.
inline constexpr engine::Vector3 kKillZoneCentre{0, -17, 0};
inline constexpr engine::Vector3 kKillZoneSize{80, 4, 20};

// The blade: a sphere about a finger's width at the food plane (0.35 m is 34 px).
inline constexpr float kBladeRadius = 0.35f;
// The trail: short and bright, as a blade's streak.
inline constexpr float kTrailTime = 0.2f;
inline constexpr float kTrailWidth = 0.15f;

// Halves: each half of a food, side by side; light, so the cut pushes them apart.
inline constexpr float kHalfMass = 0.16f;
inline constexpr float kHalfOffset = 0.25f;
// Cut from anywhere in view, halves have fallen out of it within 2 s (from the top, 17 m takes 1.9 s); their
// bodies go then rather than fall on unseen.
inline constexpr float kHalvesLifetime = 2;

// Points per cut: the shrimp is the small fry, the salmon the prize; gold items (thrown by the fire salvos) pay at
// once; the freeze and fire items pay nothing, as their rule says.
inline constexpr int32_t kOctopusScore = 2;
inline constexpr int32_t kShrimpScore = 1;
inline constexpr int32_t kTunaScore = 2;
inline constexpr int32_t kSalmonScore = 3;
inline constexpr int32_t kCrabScore = 2;
inline constexpr int32_t kGoldScore = 3;

// The delay between a wave's throws, by wave index: unhurried first waves, brisker later ones (waves 0, 3, 6 ...
// draw their own).
inline constexpr float kFirstWaveDelay = 0.8f;
inline constexpr float kLastWaveDelay = 0.4f;
inline constexpr float kLastWave = 19;

// The ghost's timeline: a run about as long as a match (20 waves of about 5 s) for targets of 100 and more, and
// a short one for small targets; every target above 2 gets slots. One second brings 0 to 3 points, -1 counting
// as 0, so the list holds values of 1 or less.
inline constexpr float kSmallTarget = 3;
inline constexpr float kSlotsForSmallTarget = 10;
inline constexpr float kLargeTarget = 100;
inline constexpr float kSlotsForLargeTarget = 90;
inline constexpr std::array<int32_t, 6> kGhostScoreList{-1, 0, 1, 1, 2, 3};

// The bar between the scores: the full width, and the shift per point of difference (at most the half bar).
inline constexpr float kBarWidth = 1000;
inline constexpr float kBarShiftPerPoint = 10;

// The shield starts with no charge: only a granted "power_1" gives one.
inline constexpr int32_t kShieldCharges = 0;
// The camera's jolt when the shield takes a bomb.
inline constexpr float kShieldShakeAmount = 0.2f;

}  // namespace slicer_scene
