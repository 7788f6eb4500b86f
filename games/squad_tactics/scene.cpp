/*
 * Builds the squad prototype's scene in code: objects are created by name, given components, and
 * wired by storing pointers to those components in one another's fields. BuildSquadTacticsScene
 * drives it, calling a helper for the larger parts and handing the controller the component each
 * part is reached through. Placements and colours come mostly from squad_scene, names mostly from
 * squad_names. The order in which the roots are made matters, as the controller has to start
 * before the panels.
 */
#include "games/squad_tactics/scene.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/grid.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/squad_tactics/scene_names.h"
#include "games/squad_tactics/scene_values.h"
#include "games/squad_tactics/wux_attack_manager.h"
#include "games/squad_tactics/wux_game_controller.h"
#include "games/squad_tactics/wux_game_stat_holder.h"
#include "games/squad_tactics/wux_game_ui.h"
#include "games/squad_tactics/wux_grid.h"
#include "games/squad_tactics/wux_grid_effect_displayer.h"
#include "games/squad_tactics/wux_hp_buff_landmark.h"
#include "games/squad_tactics/wux_landmark.h"
#include "games/squad_tactics/wux_main_ui.h"
#include "games/squad_tactics/wux_move_manager.h"
#include "games/squad_tactics/wux_placeholders.h"
#include "games/squad_tactics/wux_tile.h"
#include "games/squad_tactics/wux_unit.h"
#include "games/squad_tactics/wux_unit_manager.h"
#include "games/squad_tactics/wux_unit_spawner.h"
#include "toolkit/scene_parts.h"
#include "toolkit/ui_parts.h"

using namespace engine;
namespace v = squad_scene;
namespace n = squad_names;

namespace {

using scene_parts::Child;
using scene_parts::Label;
using scene_parts::Panel;
using scene_parts::Root;
using scene_parts::UiChild;

SpriteRenderer& Sprite(GameObject& obj, const std::string& name, float size) {
  return scene_parts::AddSprite(obj, name, {size, size});
}

AnimatorControllerPtr Looks(const std::string& name) {
  auto controller = AnimatorController::Create(name);
  controller->AddState("Idle", nullptr);
  return controller;
}

// Gives P2_Tiger for the opponent's Tiger. An owner with two units of one kind would get two equal
// names, and so two equal guids in DressUnit.
std::string UnitName(const v::UnitPlace& place) { return n::UnitName(place.owner, place.type); }

// --- Board ---

WUX_Grid& BuildBoard(Scene& scene) {
  GameObject& board = Root(scene, n::kBoard);
  auto& grid = board.AddComponent<WUX_Grid>();
  // Cells centre on whole coordinates: the layout's cell (0, 0) spans (-0.5, -0.5) to (0.5, 0.5).
  GameObject& layout = Root(scene, n::kGrid, {-0.5f, -0.5f, 0});
  auto& cellLayout = layout.AddComponent<Grid>();
  cellLayout.cellSize = {1, 1, 0};
  grid.grid = &cellLayout;
  grid.gridSize = {v::kBoardWidth, v::kBoardHeight};
  grid.obj = &board;

  // The outer list is columns and the inner one rows, so a cell is cells[x].values[y]. Rows are
  // appended in rising y; another loop order would break the match between index and coordinate
  // that cellAt relies on.
  grid.cells.resize(v::kBoardWidth);
  for (int x = 0; x < v::kBoardWidth; ++x)
    for (int y = 0; y < v::kBoardHeight; ++y) {
      // Ground counts rows from the bottom while kBoard is written from the top: (2, 4) reads
      // string 7 - 1 - 4 = 2, character 2, which is '-'.
      const char ground = v::Ground(x, y);
      GameObject& obj = Child(board, n::CellName(x, y));
      auto& cell = obj.AddComponent<WUX_Cell>();
      cell.SetupPosition(x, y);
      // A water cell still gets its collider and neighbour links; this flag and the tile's sprite
      // are what set it apart.
      cell.isWlakable = ground != '~';
      cell.gridCollider = &scene_parts::Box2D(obj, {1, 1}, false);
      GameObject& tile = Child(obj, n::kTile);
      Sprite(tile, ground == '~' ? "water" : "ground", 1);
      tile.AddComponent<WUX_Tile>();
      // Other cells leave their landmark field as constructed, so readers must expect a cell
      // without one. The buff also gets a component with its amount; the debuff has just a type
      // and its list of kinds.
      if (ground == '+' || ground == '-') {
        GameObject& mark = Child(obj, n::kLandmark);
        Sprite(mark, ground == '+' ? "hp_buff" : "hp_debuff", 0.5f);
        auto& landmark = mark.AddComponent<WUX_Landmark>();
        if (ground == '+') {
          landmark.landmarkType = WUX_LandmarkType::HPBuff;
          landmark.avaliableTypes.assign(v::kBuffTakes.begin(), v::kBuffTakes.end());
          mark.AddComponent<WUX_HPBuffLandmark>().percentAmount = v::kBuffPercent;
        } else {
          landmark.landmarkType = WUX_LandmarkType::HPDebuff;
          landmark.avaliableTypes.assign(v::kDebuffTakes.begin(), v::kDebuffTakes.end());
        }
        cell.landmark = &landmark;
      }
      grid.cells[static_cast<size_t>(x)].values.emplace_back(&cell);
    }
  // Gives null off the board. The test comes before the casts, as -1 cast to size_t would become a
  // huge index past the end of the list.
  auto cellAt = [&](int x, int y) -> WUX_Cell* {
    if (x < 0 || y < 0 || x >= v::kBoardWidth || y >= v::kBoardHeight) return nullptr;
    return grid.cells[static_cast<size_t>(x)].values[static_cast<size_t>(y)].Get();
  };
  // Linking needs a second pass: when the first one makes (2, 2), its top (2, 3) and right (3, 2)
  // do not exist yet. Edge cells get null on the outer side, so (0, 0) has no left and no bottom.
  // Water cells are linked like the others, so the links alone do not tell where a unit may go.
  for (int x = 0; x < v::kBoardWidth; ++x)
    for (int y = 0; y < v::kBoardHeight; ++y) {
      WUX_Cell& cell = *cellAt(x, y);
      cell.top = cellAt(x, y + 1);
      cell.bottom = cellAt(x, y - 1);
      cell.left = cellAt(x - 1, y);
      cell.right = cellAt(x + 1, y);
    }
  return grid;
}

// A unit's body, owner, kind and look on the object.
WUX_Unit& DressUnit(GameObject& obj, const v::UnitPlace& place, const AnimatorControllerPtr& looks) {
  const std::string name = UnitName(place);
  scene_parts::Box2D(obj, {v::kUnitSize, v::kUnitSize}, false);
  auto& id = obj.AddComponent<WUX_UnitID>();
  id.guid = name;
  id.playerGuid = place.owner;
  id.unitType = place.type;
  auto& unit = obj.AddComponent<WUX_Unit>();
  unit.id = &id;
  // The picture is on a child, so it can be moved or scaled without shifting the body. At 0.8 it
  // is smaller than the 0.9 body, so a tap on it also falls inside the body.
  GameObject& view = Child(obj, n::kUnitView);
  Sprite(view, name, 0.8f);
  auto& animator = view.AddComponent<Animator>();
  animator.SetController(looks);
  auto& look = obj.AddComponent<WUX_UnitAnimatorController>();
  look.unitAnimator = &animator;
  unit.animatorController = &look;
  return unit;
}

// Makes the whole pool up front. A two-step range is 4 + 8 = 12 cells, just the pool's size; a
// three-step range would be 24, so raise kHighlightPool along with kMoveMax or kAttackMax.
WUX_GridEffectDisplayer& BuildHighlights(Scene& scene) {
  GameObject& root = Root(scene, n::kHighlights);
  auto& displayer = root.AddComponent<WUX_GridEffectDisplayer>();
  displayer.targetAlpha = v::kHighlightAlpha;
  displayer.riseAlphaDuration = v::kRiseAlphaDuration;
  for (int i = 0; i < v::kHighlightPool; ++i) {
    GameObject& tile = Child(root, n::kHighlight);
    auto& effect = tile.AddComponent<WUX_CoverEffect>();
    effect.effectRenderer = &Sprite(tile, "highlight", 1);
    // Clear, so that a pool tile does not show before it is first lit.
    effect.effectRenderer->color = Color::clear();
    displayer.coverEffect.emplace_back(&effect);
  }
  return displayer;
}

// Makes one stats object per entry of kKinds, in the same order. Health and both ranges are the
// same constants for all, so the ranged flag does not lengthen an attack range here. Sprites and
// controllers are named after the display name, as in "Heavy Infantry Card".
std::vector<WUX_UnitStatsRef> Kinds() {
  std::vector<WUX_UnitStatsRef> kinds;
  for (const auto& kind : v::kKinds) {
    auto stats = std::make_shared<WUX_UnitStats>();
    stats->health = v::kBaseHealth;
    stats->minMaxAttackRange = {v::kAttackMin, v::kAttackMax};
    stats->moveRange = {v::kMoveMin, v::kMoveMax};
    stats->inGameAnimator = Looks(std::string(kind.name) + " Board");
    stats->unitType = kind.type;
    stats->bg = MakeSprite(std::string(kind.name) + " Card", 160, 220);
    stats->IDLE_Anim = Looks(std::string(kind.name) + " Idle");
    stats->unitName = kind.name;
    stats->walkOnWater = kind.walkOnWater;
    stats->ranged = kind.ranged;
    stats->bananaCost = kind.cost;
    stats->chosenSprite = MakeSprite(std::string(kind.name) + " Chosen", 120, 120);
    stats->chosenBGSprite = MakeSprite(std::string(kind.name) + " Chosen BG", 150, 150);
    kinds.push_back(std::move(stats));
  }
  return kinds;
}

// The stats given to the unit manager for the board units. Kind, cost, flags and shop pictures
// keep their defaults here; a board unit's kind is in its WUX_UnitID.
WUX_UnitStatsRef BaseStats() {
  auto stats = std::make_shared<WUX_UnitStats>();
  stats->health = v::kBaseHealth;
  stats->minMaxAttackRange = {v::kAttackMin, v::kAttackMax};
  stats->moveRange = {v::kMoveMin, v::kMoveMax};
  stats->inGameAnimator = Looks("Unit Board");
  stats->unitName = "Unit";
  return stats;
}

// --- Screens ---

// Only the buttons take pointer events.
Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, bool takesTouches = false) {
  Image& image = scene_parts::Picture(parent, std::move(name), anchor, size, size);
  image.raycastTarget = takesTouches;
  return image;
}

Button& ButtonAt(GameObject& parent, std::string name, Vector2 anchor, Vector2 size) {
  return Picture(parent, std::move(name), anchor, size, true).gameObject.AddComponent<Button>();
}

WUX_TopPanel& BuildTopPanel(GameObject& gameUI) {
  GameObject& obj = Panel(gameUI, n::kTopPanel);
  auto& top = obj.AddComponent<WUX_TopPanel>();
  top.timerFillBar = &Picture(obj, n::kTimerBar, {0.5f, 0.96f}, {v::kTimerBarWidth, 30});
  top.timerText = &Label(obj, n::kTimerText, {0.5f, 0.935f}, {300, 50}, "");
  top.nickNameText = &Label(obj, n::kNickName, {0.15f, 0.96f}, {300, 60}, "Player");
  top.turnText = &Label(obj, n::kTurn, {0.85f, 0.96f}, {200, 60}, "1");
  top.surenderButton = &ButtonAt(obj, n::kSurrenderButton, {0.93f, 0.905f}, {100, 100});
  return top;
}

WUX_BottomPanel& BuildBottomPanel(GameObject& gameUI) {
  GameObject& obj = Panel(gameUI, n::kBottomPanel);
  auto& bottom = obj.AddComponent<WUX_BottomPanel>();
  // These two markers have no size; they hold the places the main button moves between. The first
  // shares kEndTurnAnchor with the button, so the button starts exactly on it.
  bottom.endTurnPosition = &UiChild(obj, n::kEndTurnPosition, v::kEndTurnAnchor, {0, 0}).transform;
  bottom.cancelPosition = &UiChild(obj, n::kCancelPosition, v::kCancelAnchor, {0, 0}).transform;
  Button& main = ButtonAt(obj, n::kEndTurnButton, v::kEndTurnAnchor, v::kMainButtonSize);
  bottom.endTurnButton = &main;
  // Empty, so that start-up lays out the End turn state itself.
  bottom.endTurnText = &Label(main.gameObject, n::kEndTurnText, {0.5f, 0.5f}, v::kMainButtonSize, "");
  bottom.moveButton = &ButtonAt(obj, n::kMoveButton, v::kMoveAnchor, v::kSideButtonSize);
  Label(bottom.moveButton->gameObject, "MoveText", {0.5f, 0.5f}, v::kSideButtonSize, "Move");
  bottom.attackButton = &ButtonAt(obj, n::kAttackButton, v::kAttackAnchor, v::kSideButtonSize);
  Label(bottom.attackButton->gameObject, "AttackText", {0.5f, 0.5f}, v::kSideButtonSize, "Attack");
  bottom.transitionDuration = v::kTransitionDuration;
  bottom.buttonScaleInCurve = AnimationCurve{{0, 0}, {0.7f, v::kScaleInPeak}, {1, 1}};
  bottom.buttonScaleOutCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  bottom.buttonMoveInCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  bottom.buttonMoveOutCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  return bottom;
}

// Makes a card per entry of kKinds and kChosenSlots slots, and lists them from left to right, so a
// list index is also the number in the object's name.
WUX_SquadChooseUI& BuildShop(GameObject& canvas) {
  GameObject& obj = Panel(canvas, n::kShop);
  auto& shop = obj.AddComponent<WUX_SquadChooseUI>();
  GameObject& cards = Panel(obj, n::kCards);
  const int kinds = static_cast<int>(v::kKinds.size());
  for (int i = 0; i < kinds; ++i) {
    // Centres each card in an equal share of the width: of six, card 0 stands at 0.5 / 6 = 0.083
    // and card 5 at 5.5 / 6 = 0.917. The five slots below follow the same rule, from 0.1 to 0.9.
    const Vector2 anchor{(static_cast<float>(i) + 0.5f) / static_cast<float>(kinds), 0.82f};
    Button& press = ButtonAt(cards, n::kCardPrefix + std::to_string(i), anchor, {160, 220});
    GameObject& cardObj = press.gameObject;
    auto& card = cardObj.AddComponent<WUX_UnitUI>();
    card.pressButton = &press;
    card.BG = cardObj.GetComponent<Image>();
    card.IdleAnimator = &Picture(cardObj, "Idle", {0.5f, 0.6f}, {120, 120}).gameObject.AddComponent<Animator>();
    card.cost = &Label(cardObj, n::kCardCost, {0.5f, 0.12f}, {150, 40}, "");
    card.unitName = &Label(cardObj, n::kCardName, {0.5f, 0.28f}, {150, 40}, "");
    card.inf = &Picture(cardObj, "Inf", {0.15f, 0.9f}, {30, 30}).transform;
    card.range = &Picture(cardObj, "Range", {0.5f, 0.9f}, {30, 30}).transform;
    card.canSwim = &Picture(cardObj, "CanSwim", {0.85f, 0.9f}, {30, 30}).transform;
    // A card starts hidden, with empty cost and name, so whatever fills it has to activate it as
    // well.
    cardObj.SetActive(false);
    shop.unitUIs.emplace_back(&card);
  }
  GameObject& row = Panel(obj, n::kChosenRow);
  for (int i = 0; i < v::kChosenSlots; ++i) {
    const Vector2 anchor{(static_cast<float>(i) + 0.5f) / static_cast<float>(v::kChosenSlots), 0.7f};
    Image& bg = Picture(row, n::kChosenPrefix + std::to_string(i), anchor, {150, 150});
    auto& slot = bg.gameObject.AddComponent<WUX_ChoseUnitUI>();
    slot.bg = &bg;
    slot.unitSelectedImage = &Picture(bg.gameObject, "Selected", {0.5f, 0.5f}, {120, 120});
    slot.close = &ButtonAt(bg.gameObject, n::kChosenClose, {0.9f, 0.9f}, {60, 60});
    shop.choseUnitUIs.emplace_back(&slot);
  }
  shop.bananasLeft = &Label(obj, n::kBananasLeft, {0.12f, 0.765f}, {200, 60}, "100");
  shop.timerFill = &Picture(obj, n::kShopTimer, {0.5f, 0.765f}, {500, 24});
  shop.readyButton = &ButtonAt(obj, n::kReadyButton, {0.88f, 0.765f}, {180, 80});
  shop.testV = v::kShopTimerFill;
  return shop;
}

WUX_MainUI& BuildScreens(Scene& scene) {
  GameObject& canvas = Root(scene, n::kCanvas);
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<WUX_MenuUI>();
  auto& main = canvas.AddComponent<WUX_MainUI>();
  GameObject& gameObj = Panel(canvas, n::kGameUI);
  auto& game = gameObj.AddComponent<WUX_GameUI>();
  game.topPanel = &BuildTopPanel(gameObj);
  game.bottomPanel = &BuildBottomPanel(gameObj);
  main.gameUI = &game;
  main.squadChooseUI = &BuildShop(canvas);
  return main;
}

}  // namespace

// Makes the controller first and fills its fields as the parts come into being, mainUI last. The
// scene must not start until this returns, because the controller's start needs the panels.
void BuildSquadTacticsScene(Scene& scene) {
  // The controller comes first: its start wires the panels before their own starts run.
  GameObject& controllerObj = Root(scene, n::kController);
  auto& controller = controllerObj.AddComponent<WUX_GameController>();
  controllerObj.AddComponent<WUX_PlayTurnState>();
  controllerObj.AddComponent<WUX_SearchForOponentState>();
  controllerObj.AddComponent<WUX_SpawnSquadState>();
  controllerObj.AddComponent<WUX_TransitionTurnState>();
  controllerObj.AddComponent<WUX_WaitForOponentChooseSquadState>();
  controllerObj.AddComponent<WUX_WaitForTurnState>();
  controllerObj.AddComponent<WUX_InputValidator>();
  controllerObj.AddComponent<WUXQ_InputController>();

  // Half-height 8 around y = 5 shows y from -3 to 13. The board spans -0.5 to 6.5, which leaves
  // room below it for the bottom panel and above it for the shop.
  scene_parts::FlatCamera(scene, n::kCamera, {v::kCameraX, v::kCameraY, -10}, v::kCameraHalfHeight);

  controller.grid = &BuildBoard(scene);

  auto& units = Root(scene, "UnitManager").AddComponent<WUX_UnitManager>();
  units.baseStat = BaseStats();
  const AnimatorControllerPtr looks = Looks("Unit Board");
  // The cell coordinate serves as the world position with no offset, since cells centre on whole
  // coordinates: the Tiger at (1, 5) stands in the middle of Cell_1_5.
  for (const auto& place : v::kUnits) {
    GameObject& obj = Root(scene, UnitName(place), {static_cast<float>(place.x), static_cast<float>(place.y), 0});
    units.units.emplace_back(&DressUnit(obj, place, looks));
  }
  controller.unitManager = &units;

  controller.effectDisplayer = &BuildHighlights(scene);

  GameObject& managers = Root(scene, "Managers");
  // The move, enemy and attack range colours set below must stay different, as the autoplay tells
  // lit cells apart by colour.
  auto& move = managers.AddComponent<WUX_MoveManager>();
  move.effectColor = v::kMoveColor;
  move.movePatternList.assign(v::kMovePattern.begin(), v::kMovePattern.end());
  move.stepMoveDruition = v::kStepMoveDuration;
  controller.moveManager = &move;
  auto& attack = managers.AddComponent<WUX_AttackManager>();
  attack.enemiesColor = v::kEnemiesColor;
  attack.attackRangeColor = v::kAttackRangeColor;
  controller.attackManager = &attack;

  auto& stats = Root(scene, "GameStats").AddComponent<WUX_GameStatHolder>();
  stats.stats = Kinds();
  controller.statsManager = &stats;

  GameObject& spawned = Root(scene, "SpawnedUnits");
  auto& spawner = Root(scene, "UnitSpawner").AddComponent<WUX_UnitSpawner>();
  spawner.parent = &spawned.transform;
  // Gives a spawned unit the same parts as a board unit. DressUnit does not read the (0, 0), so
  // placing the unit is left to the spawning side, and its id says P1_Infantry until something
  // sets another. The lambda takes looks by value, because the prefab outlives this function and a
  // reference would dangle.
  spawner.prefab = MakePrefab("Unit", [looks](GameObject& root) {
    DressUnit(root, {v::kPlayer, WUX_UnitType::Infantry, 0, 0}, looks);
  });
  controller.spawner = &spawner;

  controller.mainUI = &BuildScreens(scene);
}
