/*
 * Lets tests play the squad scene through injected taps and read the outcome back as plain cells,
 * labels and log lines. SetUp launches the scene before each test body, so the accessors can go
 * straight through the controller singleton. The tap helpers send input and then run frames, and
 * Lit, Shown, Label and Errors read what the scene holds afterwards. Cell lists are kept sorted,
 * so expectations need not know the order in which tiles or positions are stored.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <span>
#include <vector>

#include "bridge/testing/match_harness.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "games/squad_tactics/entry.h"
#include "games/squad_tactics/scene.h"
#include "games/squad_tactics/scene_names.h"
#include "games/squad_tactics/scene_values.h"
#include "games/squad_tactics/wux_attack_manager.h"
#include "games/squad_tactics/wux_cell.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_game_stat_holder.h"
#include "games/squad_tactics/wux_grid.h"
#include "games/squad_tactics/wux_grid_effect_displayer.h"
#include "games/squad_tactics/wux_main_ui.h"
#include "games/squad_tactics/wux_move_manager.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_manager.h"
#include "games/squad_tactics/wux_unit_spawner.h"

// A cell as a pair of whole coordinates, for readable expectations.
struct CellAt {
  int x, y;
  friend bool operator==(const CellAt&, const CellAt&) = default;
  // Orders by x first and by y only within equal x, so (1, 5) comes before (2, 0).
  friend bool operator<(const CellAt& a, const CellAt& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
inline void PrintTo(const CellAt& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

// Rounds to the nearest whole cell, since a position that went through float arithmetic may be
// slightly off: 2.9999 gives 3, where a bare cast would give 2.
inline std::vector<CellAt> Cells(std::span<const engine::Vector3> positions) {
  std::vector<CellAt> cells;
  for (const auto& p : positions) cells.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  std::sort(cells.begin(), cells.end());
  return cells;
}
// Puts an expected list in the order Cells returns, because vectors compare element by element.
inline std::vector<CellAt> Sorted(std::vector<CellAt> cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// The squad scene opened as the host opens it, driven by injected taps.
class SquadScene : public ::testing::Test, public MatchHarness {
 public:
  SquadScene() : MatchHarness({SquadTacticsGameEntry()}) {}

  // Launches the prototype and waits until its scene has started: it sends nothing, not even "gameReady".
  void Launch() {
    Command(std::string("launch|") + kSquadTacticsGameId + "|debug");
    ASSERT_TRUE(RunUntil([&] { return rt.scenes.GetActiveScene().Name() == kSquadTacticsGameId; }, 10));
    rt.RunFrames(2);
    // The controller sets its state in Start, so a non-null state shows that Start has run.
    ASSERT_NE(WUX_GameController::Instance()->state, nullptr);
  }
  void SetUp() override { Launch(); }

  WUX_GameController& Game() { return *WUX_GameController::Instance(); }
  WUX_Grid& Board() { return *Game().Grid(); }
  WUX_MoveManager& Move() { return *Game().MoveManager(); }
  WUX_AttackManager& Attack() { return *Game().AttackManager(); }
  // The first index is x and the second is y. Both must lie on the board: the casts turn a
  // negative coordinate into a huge index.
  WUX_Cell& Cell(int x, int y) { return *Board().cells[static_cast<size_t>(x)].values[static_cast<size_t>(y)]; }
  // Finds the unit by its object's name, so the scene must hold one of that owner and type; the
  // result is dereferenced unchecked.
  WUX_Unit& Unit(const char* owner, WUX_UnitType type) {
    return *engine::GameObject::Find(squad_names::UnitName(owner, type))->GetComponent<WUX_Unit>();
  }
  WUX_Unit& Mine(WUX_UnitType type) { return Unit(squad_scene::kPlayer, type); }
  WUX_Unit& Theirs(WUX_UnitType type) { return Unit(squad_scene::kOpponent, type); }
  static CellAt Where(const WUX_Unit& unit) {
    const engine::Vector3 p = unit.transform.Position();
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }

  engine::Text& Text(const char* name) { return *engine::GameObject::Find(name)->GetComponent<engine::Text>(); }
  std::string Label() { return Text(squad_names::kEndTurnText).text(); }
  // Uses the object's position directly as a screen point, without the camera conversion that
  // TapCell needs for the board.
  engine::Vector2 ScreenOf(const char* name) {
    const engine::Vector3 p = engine::GameObject::Find(name)->transform.Position();
    return {p.x, p.y};
  }

  // A tap at a screen point, and time for a person to look at the result.
  void Tap(engine::Vector2 screen, double seconds = 0.5) {
    engine::Input::Current().InjectTap(screen);
    // The condition is never true, so the frames run for the whole duration and tweens or walks
    // started by the tap can advance.
    RunUntil([] { return false; }, seconds);
  }
  void TapCell(int x, int y, double seconds = 0.5) {
    // Cell (x, y) stands at world position (x, y, 0), so its coordinates go to the camera
    // unchanged.
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({static_cast<float>(x), static_cast<float>(y), 0});
    Tap({s.x, s.y}, seconds);
  }
  void TapButton(const char* name, double seconds = 0.5) { Tap(ScreenOf(name), seconds); }

  // The cells lit in the colour (tiles at least half way up).
  std::vector<CellAt> Lit(engine::Color color) {
    std::vector<engine::Vector3> at;
    for (engine::Transform* t : engine::GameObject::Find(squad_names::kHighlights)->transform.Children()) {
      const engine::SpriteRenderer& tile = *t->gameObject.GetComponent<engine::SpriteRenderer>();
      // Alpha is tested apart from the colour, so a tile counts during its fade once it reaches
      // half of the highlight alpha. The colour channels get a small tolerance instead of exact
      // float equality.
      if (tile.color.a >= squad_scene::kHighlightAlpha / 2 && std::fabs(tile.color.r - color.r) < 1e-3f &&
          std::fabs(tile.color.g - color.g) < 1e-3f && std::fabs(tile.color.b - color.b) < 1e-3f)
        at.push_back(t->Position());
    }
    return Cells(at);
  }
  // Counts visible tiles of whatever colour; the 0.01 threshold leaves out those that have all but
  // faded.
  int Shown() {
    int shown = 0;
    for (engine::Transform* t : engine::GameObject::Find(squad_names::kHighlights)->transform.Children())
      shown += t->gameObject.GetComponent<engine::SpriteRenderer>()->color.a > 0.01f ? 1 : 0;
    return shown;
  }
  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : trace)
      if (line.starts_with("log error ")) errors.push_back(line);
    return errors;
  }
};
