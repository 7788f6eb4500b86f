#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "games/squad_tactics/wux_unit_type.h"

// The values the squad scene chooses, in one place. Cell (x, y) stands at world (x, y); the camera shows the board
// on the lower half of a portrait screen, the shop above it, the top panel above that and the bottom panel below.
namespace squad_scene {

// The board, rows from the top (y = 6) down to y = 0: '.' open ground, '~' water (not walkable), '+' a health buff
// landmark, '-' a health debuff landmark. Seven by seven holds a full two-step range around the middle (12 cells);
// the water row splits the board but leaves gaps, so each side can reach the other.
inline constexpr int kBoardWidth = 7;
inline constexpr int kBoardHeight = 7;
inline constexpr std::array<std::string_view, kBoardHeight> kBoard = {
    ".......",  //
    ".......",  //
    "..-....",  //
    "~..~..~",  //
    "....+..",  //
    ".......",  //
    ".......",  //
};
inline constexpr char Ground(int x, int y) { return kBoard[static_cast<size_t>(kBoardHeight - 1 - y)][static_cast<size_t>(x)]; }
// Who may enter a landmark: the buff takes the melee kinds, so a ranged unit finds that cell refused; the debuff
// takes the ranged infantry only.
inline constexpr std::array<WUX_UnitType, 2> kBuffTakes = {WUX_UnitType::Infantry, WUX_UnitType::HeavyInfantry};
inline constexpr std::array<WUX_UnitType, 1> kDebuffTakes = {WUX_UnitType::RangInfantry};
// A tenth more health: a plain value for a buff that nothing applies yet.
inline constexpr float kBuffPercent = 10;

// The two owners.
inline constexpr const char* kPlayer = "P1";
inline constexpr const char* kOpponent = "P2";
struct UnitPlace {
  const char* owner;
  WUX_UnitType type;
  int x, y;
};
// Each side's three units face each other four rows apart: a unit that walks two cells forward (the infantry from
// (1, 1) to (1, 3)) finds the enemy in front of it at two steps, inside the attack range. The opponent's Tiger and
// Catapult have no damage entries, its Infantry has.
inline constexpr std::array<UnitPlace, 6> kUnits = {{
    {kPlayer, WUX_UnitType::Infantry, 1, 1},
    {kPlayer, WUX_UnitType::RangInfantry, 3, 1},
    {kPlayer, WUX_UnitType::HeavyInfantry, 5, 1},
    {kOpponent, WUX_UnitType::Tiger, 1, 5},
    {kOpponent, WUX_UnitType::Catapult, 3, 5},
    {kOpponent, WUX_UnitType::Infantry, 5, 5},
}};

// Every board unit's stats: health 100; it moves one or two cells and attacks two cells out, so a move and an attack
// each light at most 12 cells.
inline constexpr float kBaseHealth = 100;
inline constexpr int kMoveMin = 0, kMoveMax = 2;
inline constexpr int kAttackMin = 0, kAttackMax = 2;

// Highlights: the pool holds the largest lit set (12 cells); tiles rise to 0.6 alpha over 0.2 s, so the board shows
// through them. The colours carry alpha 0: a tile's colour is set after its fade starts, and so the fade rises from
// nothing instead of flashing in at full colour.
inline constexpr int kHighlightPool = 12;
inline constexpr float kHighlightAlpha = 0.6f;
inline constexpr float kRiseAlphaDuration = 0.2f;
inline constexpr engine::Color kMoveColor{0.2f, 0.6f, 1, 0};
inline constexpr engine::Color kEnemiesColor{1, 0.2f, 0.2f, 0};
inline constexpr engine::Color kAttackRangeColor{1, 0.85f, 0.2f, 0};

// Walks: each leg's multiplier is 1, so a leg goes straight at the target, at most as far as the other axis has
// left, and a walk zig-zags to its cell and always ends; a quarter second per cell.
inline constexpr std::array<int32_t, 1> kMovePattern = {1};
inline constexpr float kStepMoveDuration = 0.25f;

// The shop: one card per kind, priced so the 100-banana budget buys a mix; the infantry at 10 lets a buyer fill all
// five chosen slots with bananas left, and the Tiger costs the whole budget.
struct Kind {
  WUX_UnitType type;
  const char* name;
  int32_t cost;
  bool ranged;
  bool walkOnWater;
};
inline constexpr std::array<Kind, 6> kKinds = {{
    {WUX_UnitType::Infantry, "Infantry", 10, false, false},
    {WUX_UnitType::HeavyInfantry, "Heavy Infantry", 40, false, false},
    {WUX_UnitType::Rinho, "Rinho", 30, false, true},
    {WUX_UnitType::Catapult, "Catapult", 50, true, false},
    {WUX_UnitType::RangInfantry, "Ranged Infantry", 20, true, false},
    {WUX_UnitType::Tiger, "Tiger", 100, false, true},
}};
// Five chosen slots: a squad of five.
inline constexpr int kChosenSlots = 5;
// The shop's timer bar is shown full: nothing counts it down.
inline constexpr float kShopTimerFill = 1;

// Camera: 16 units of height (120 pixels a unit on 1920), centred over the board's middle column and 2 units above
// its middle row, so the board fills the screen's lower half above the bottom panel.
inline constexpr float kCameraHalfHeight = 8;
inline constexpr float kCameraX = 3;
inline constexpr float kCameraY = 5;
// Unit bodies take taps inside their cell.
inline constexpr float kUnitSize = 0.9f;

// Bottom panel: the main button sits in the middle for End turn and moves left for Cancel, where Move and Attack
// grow beside it; a quarter second for the change.
inline constexpr engine::Vector2 kEndTurnAnchor{0.5f, 0.08f};
inline constexpr engine::Vector2 kCancelAnchor{0.22f, 0.08f};
inline constexpr engine::Vector2 kMoveAnchor{0.55f, 0.08f};
inline constexpr engine::Vector2 kAttackAnchor{0.82f, 0.08f};
inline constexpr engine::Vector2 kMainButtonSize{280, 120};
inline constexpr engine::Vector2 kSideButtonSize{240, 120};
inline constexpr float kTransitionDuration = 0.25f;
// The buttons grow with a slight overshoot (to 1.1 at 70 %) and shrink and move easing in and out.
inline constexpr float kScaleInPeak = 1.1f;

// Top panel: a 400-pixel timer bar.
inline constexpr float kTimerBarWidth = 400;

}  // namespace squad_scene
