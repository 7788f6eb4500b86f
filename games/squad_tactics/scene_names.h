/*
 * Names the squad scene's objects, with constants for fixed names and small functions for units
 * and cells, whose names are put together from owner and kind or from coordinates. The builder and
 * the code that looks objects up share them, so a change here reaches both. Some names are given
 * to many objects, so a lookup by name alone suits just the unique ones.
 */
#pragma once
#include <string>

#include "games/squad_tactics/wux_unit_type.h"

// Names the squad scene gives its objects; the autoplay and the tests read the scene by them.
namespace squad_names {
inline constexpr const char* kCamera = "Main Camera";
inline constexpr const char* kController = "GameController";
inline constexpr const char* kBoard = "Board";
inline constexpr const char* kGrid = "Grid";
// Cells are "Cell_<x>_<y>"; units are "<owner>_<kind>".
inline constexpr const char* kCellPrefix = "Cell_";
// Repeated under each cell, so a particular tile has to be reached through its cell.
inline constexpr const char* kTile = "Tile";
inline constexpr const char* kLandmark = "Landmark";
inline constexpr const char* kUnitView = "View";
inline constexpr const char* kHighlights = "Highlights";
// The tiles of the pool all carry this one name.
inline constexpr const char* kHighlight = "Highlight";
inline constexpr const char* kCanvas = "Canvas";
inline constexpr const char* kGameUI = "GameUI";
inline constexpr const char* kTopPanel = "TopPanel";
inline constexpr const char* kTimerText = "TimerText";
inline constexpr const char* kTimerBar = "TimerBar";
inline constexpr const char* kNickName = "NickName";
inline constexpr const char* kTurn = "Turn";
inline constexpr const char* kSurrenderButton = "SurrenderButton";
inline constexpr const char* kBottomPanel = "BottomPanel";
inline constexpr const char* kEndTurnButton = "EndTurnButton";
inline constexpr const char* kEndTurnText = "EndTurnText";
inline constexpr const char* kMoveButton = "MoveButton";
inline constexpr const char* kAttackButton = "AttackButton";
inline constexpr const char* kEndTurnPosition = "EndTurnPosition";
inline constexpr const char* kCancelPosition = "CancelPosition";
inline constexpr const char* kShop = "SquadChoose";
// Cards are "Card_<i>", chosen slots "Chosen_<i>", under these rows.
inline constexpr const char* kCards = "Cards";
inline constexpr const char* kChosenRow = "ChosenRow";
inline constexpr const char* kCardPrefix = "Card_";
inline constexpr const char* kChosenPrefix = "Chosen_";
inline constexpr const char* kCardCost = "Cost";
inline constexpr const char* kCardName = "Name";
inline constexpr const char* kChosenClose = "Close";
inline constexpr const char* kBananasLeft = "BananasLeft";
inline constexpr const char* kShopTimer = "ShopTimer";
inline constexpr const char* kReadyButton = "ReadyButton";

// Has no spaces, unlike the display names in kKinds: HeavyInfantry here, "Heavy Infantry" there.
// The result also ends up in unit guids and sprite names. With no default case, a compiler that
// warns about unhandled enumerators points out a new kind.
inline const char* KindName(WUX_UnitType type) {
  switch (type) {
    case WUX_UnitType::Infantry: return "Infantry";
    case WUX_UnitType::HeavyInfantry: return "HeavyInfantry";
    case WUX_UnitType::Rinho: return "Rinho";
    case WUX_UnitType::Catapult: return "Catapult";
    case WUX_UnitType::RangInfantry: return "RangInfantry";
    case WUX_UnitType::Tiger: return "Tiger";
  }
  return "Unit";
}
// A board unit's name: "<owner>_<kind>".
inline std::string UnitName(const char* owner, WUX_UnitType type) { return std::string(owner) + "_" + KindName(type); }
// The underscore between the numbers keeps (1, 12) and (11, 2) apart.
inline std::string CellName(int x, int y) { return kCellPrefix + std::to_string(x) + "_" + std::to_string(y); }
}  // namespace squad_names
