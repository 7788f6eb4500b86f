#pragma once
#include <array>
#include <cstdint>

#include "games/whack/formula_base.h"

// The values the whack-a-dog scene chooses, in one place. The view is 9 x 16 world units (a portrait screen with an
// orthographic half-height of 8), centred on the origin; the top quarter holds the scores, names and icons.
namespace whack_scene {

inline constexpr float kCameraHalfHeight = 8;
inline constexpr float kViewHalfWidth = 4.5f;

// Tappable characters sit on their own layer; the input reads only it. Everything else stays on the default layer.
inline constexpr int kDogLayer = 8;
inline constexpr int32_t kTapLayerMask = 1 << kDogLayer;

// Nine holes in three rows of three below the display: three units apart across, 3.5 down, so no two characters'
// colliders touch.
inline constexpr int kColumns = 3;
inline constexpr int kRows = 3;
inline constexpr int kHoleCount = kColumns * kRows;
inline constexpr float kColumnSpacing = 3;
inline constexpr std::array<float, kRows> kRowY = {2.0f, -1.5f, -5.0f};

// A character is 1.4 x 1.6 units, tapped anywhere on its visible part. Down, it sits wholly behind the hole's front
// lip (the lip's top is 0.4 below the hole's centre); up, it stands wholly above it.
inline constexpr float kDogWidth = 1.4f;
inline constexpr float kDogHeight = 1.6f;
inline constexpr float kDogBottomY = -1.2f;
inline constexpr float kDogTopY = 0.4f;
// The front lip: a collider on the default layer built before the characters, so a point query finds it first where
// both overlap and the hidden part of a character cannot be tapped.
inline constexpr float kRimWidth = 2.0f;
inline constexpr float kRimHeight = 1.0f;
inline constexpr float kRimCentreY = -0.9f;
inline constexpr float kRimTopY = kRimCentreY + kRimHeight / 2;

// Three lives: enough that one slip does not end a match, few enough that a player who stops tapping is out within
// a few good escapes.
inline constexpr int32_t kHpCount = 3;

// The pop-up table: each good character 15 points, each bad twin 5, stored total 100. Three good pop-ups in four,
// before the chosen pair leaves the table; a player who stops tapping still meets good escapes every few seconds.
inline constexpr int32_t kGoodChance = 15;
inline constexpr int32_t kBadChance = 5;
inline constexpr float kTableTotal = 5 * kGoodChance + 5 * kBadChance;

// Scoring: 10 points a hit, times the combo from 1 up to 5.
inline constexpr int32_t kComboMin = 1;
inline constexpr int32_t kComboMax = 5;
inline constexpr int32_t kScorePerDog = 10;
// The ghost hits three steps in four: its score climbs at about a good player's pace.
inline constexpr float kEnemieHitChance = 0.75f;

// The pace. S (score) falls from 0.7 s towards 0.2 s as the score grows by thousands; C (combo) falls from 1.5 to
// 0.5 over a long combo. The wait between pop-ups is W = S (C + 1): 1.75 s at the start, about 0.7 s at 1000 points
// with a long combo, and there even with no combo by 2500 points. Every base is above 0, so every value is finite
// and positive for any score and combo.
inline constexpr FormulaBase kScoreSettings{
    .funkBase = 0.5f, .horizontalOffcet = 0.2f, .verticallOffcet = 1, .multiplier = 0.001f};
inline constexpr FormulaBase kComboSettings{
    .funkBase = 0.5f, .horizontalOffcet = 0.5f, .verticallOffcet = 0, .multiplier = 0.25f};
// Up time from W: about 1.9 s at the start, 0.42 s at W = 1 and 0.26 s at W = 0.7; the rise takes 0.7 s at the start
// and 0.2 s at W = 0.7. A character is in reach for two seconds and more early on, time for anyone to tap it; near
// W = 0.7 (from about 1000 points) it is in reach for less than a person's reaction (about 0.4 s), which is how a good
// player's match ends, a minute or so in.
inline constexpr FormulaBase kStayUpSettings{
    .funkBase = 10, .horizontalOffcet = 0.1f, .verticallOffcet = -1.5f, .multiplier = 1};
inline constexpr FormulaBase kMoveUpSettings{
    .funkBase = 10, .horizontalOffcet = 0.15f, .verticallOffcet = -2, .multiplier = 1};
inline constexpr FormulaBase kMoveDownSettings{
    .funkBase = 10, .horizontalOffcet = 0.15f, .verticallOffcet = -2, .multiplier = 1};

// The choice: five characters rise in the corner and centre holes over half a second; the images cross-fade in 0.3 s.
inline constexpr std::array<int, 5> kTutorialHoles = {0, 2, 4, 6, 8};
inline constexpr float kTutorialRiseSeconds = 0.5f;
inline constexpr float kTutorialImageFade = 0.3f;

// The combo text floats just below the points, so the two do not cover each other.
inline constexpr float kComboTextDrop = 0.6f;

}  // namespace whack_scene
