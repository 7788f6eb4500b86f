/*
 * Turns the maze's text layout into a scene of objects and wires them together.
 * BuildMazeChaseScene runs the steps in an order set by who needs whom: layers, the maze with its
 * graph, the pickups, the hero, the tunnels that write into the hero, the enemies with their point
 * pickers, then the screens. The main results end up in the fields of one hub,
 * WUX_P_GameController. Walls, pickups, tunnels and start cells are each found by scanning the
 * same layout, so editing the text moves them together.
 */
#include "games/maze_chase/scene.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/layers/layer_mask.h"
#include "engine/particles/particle_system.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/grid.h"
#include "engine/tilemap/tilemap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/maze_chase/maze_layout.h"
#include "games/maze_chase/scene_names.h"
#include "games/maze_chase/scene_values.h"
#include "games/maze_chase/wux_exit_button.h"
#include "games/maze_chase/wux_exit_offer_ui.h"
#include "games/maze_chase/wux_p_blue_point_picker.h"
#include "games/maze_chase/wux_p_collectable_manager.h"
#include "games/maze_chase/wux_p_enemies_manager.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "games/maze_chase/wux_p_grid.h"
#include "games/maze_chase/wux_p_menu_ui.h"
#include "games/maze_chase/wux_p_pink_point_picker.h"
#include "games/maze_chase/wux_p_player_controller.h"
#include "games/maze_chase/wux_p_power_controller.h"
#include "games/maze_chase/wux_p_red_point_picker.h"
#include "games/maze_chase/wux_p_sdk_game_controller.h"
#include "games/maze_chase/wux_p_teleport.h"
#include "games/maze_chase/wux_p_tutoral_controller.h"
#include "games/maze_chase/wux_p_ui_controller.h"
#include "games/maze_chase/wux_p_yellow_point_picker.h"
#include "toolkit/audio_manager.h"
#include "toolkit/damage_text.h"
#include "toolkit/scene_parts.h"
#include "toolkit/swipe_system.h"
#include "toolkit/ui_parts.h"

using namespace engine;
namespace v = maze_scene;
namespace n = maze_names;

namespace {

using scene_parts::Child;
using scene_parts::Panel;
using scene_parts::UiChild;

// Makes a root object, so the position is a world one. Walls and pickups are placed this way first
// and put under their parent afterwards.
GameObject& At(Scene& scene, std::string name, Vector3 position, int layer = 0) {
  GameObject& obj = scene_parts::Root(scene, std::move(name), position);
  obj.layer = layer;
  return obj;
}

// Cells are one unit wide with their corners on whole numbers: cell (3, 5) has its centre at (3.5,
// 5.5, 0).
Vector3 CellCentre(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0}; }

void Sprite(GameObject& obj, const std::string& name, float size) { scene_parts::AddSprite(obj, name, {size, size}); }

Ref<ParticleSystem> Particles(GameObject& parent, std::string name) {
  auto& system = Child(parent, std::move(name)).AddComponent<ParticleSystem>();
  // A one-shot burst: silent until something plays it, then over after half a second of emission
  // without looping.
  system.main.playOnAwake = false;
  system.main.loop = false;
  system.main.duration = 0.5f;
  system.main.startLifetime = 0.5f;
  system.main.maxParticles = 16;
  return &system;
}

// Hit, respawn, power hit and power respawn particles under the object.
WUX_P_EffectController& Effects(GameObject& obj) {
  auto& effects = obj.AddComponent<WUX_P_EffectController>();
  // Four systems are made per call, so the cost of calling this in a loop over cells adds up
  // quickly.
  GameObject& root = Child(obj, "Effects");
  effects.onHitParticle = {Particles(root, "Hit")};
  effects.respawnPartilce = {Particles(root, "Respawn")};
  effects.powerPartilce = {Particles(root, "PowerHit")};
  effects.respawnPowerPartilce = {Particles(root, "PowerRespawn")};
  return effects;
}

// A character's view: the animator's parameters are its look, and an extra part shows only in rage.
WUX_P_AnimatorController& View(GameObject& obj, const std::string& picture, const char* ragePart) {
  Sprite(obj, picture, 0.9f);
  auto& view = obj.AddComponent<WUX_P_AnimatorController>();
  view.animator = &obj.AddComponent<Animator>();
  GameObject& rage = Child(obj, ragePart);
  // The part's name also completes its sprite's name: "hero" with "RageAura" loads
  // "hero_RageAura". Renaming the part therefore needs a picture of the new name.
  Sprite(rage, picture + "_" + ragePart, 1);
  rage.SetActive(false);
  view.otherRageComponents = {&rage.transform};
  return view;
}

// Body, path seeker and mover as the hero and the enemies share them; only the speed differs. The
// graph is kept by address, so it must exist before the first mover is built and live as long as
// the movers do.
WUX_P_PointMovementController& Mover(GameObject& obj, GridGraph& graph, float speed) {
  auto& body = obj.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetDrag(v::kBodyDamping);
  body.SetFreezeRotation(true);
  // Movers push every step; a resting body must feel the next push at once.
  body.SetSleepingAllowed(false);
  auto& seeker = obj.AddComponent<Seeker>();
  seeker.graph = &graph;
  auto& mover = obj.AddComponent<WUX_P_PointMovementController>();
  mover.rb = &body;
  mover.seeker = &seeker;
  mover.speed = speed;
  mover.nextWayPointDistance = v::kNextWayPointDistance;
  // The limits are the centres of the outermost cells, not the maze's edges: a width of 20 would
  // give 0.5 to 19.5.
  mover.clampXPostions = {0.5f, static_cast<float>(v::kWidth) - 0.5f};
  mover.clampYPostions = {0.5f, static_cast<float>(v::kHeight) - 0.5f};
  // A mask with one bit per layer, not a layer number, hence the shift.
  mover.obstaclesLayer = 1 << n::kWallLayer;
  return mover;
}

// A trigger that reacts to the hero's layer alone. Pickups, tunnel mouths and enemies all use it,
// so putting the hero on another layer would silence them together.
WUX_P_Trigger& HeroTrigger(GameObject& obj) {
  auto& trigger = obj.AddComponent<WUX_P_Trigger>();
  trigger.layer = 1 << n::kHeroLayer;
  return trigger;
}

void NameLayers() {
  LayerMask::SetLayerName(n::kWallLayer, "MazeWall");
  LayerMask::SetLayerName(n::kHeroLayer, "MazeHero");
  LayerMask::SetLayerName(n::kEnemyLayer, "MazeEnemy");
  LayerMask::SetLayerName(n::kPickupLayer, "MazePickup");
  // Enemies and pickups are triggers that only the hero sets off; sparing the other pairs spares the world work.
  Physics2D::IgnoreLayerCollision(n::kEnemyLayer, n::kEnemyLayer);
  // Walls give an enemy no contact to stop it, so its route over the walkable graph has to keep it
  // in the corridors. The hero's layer appears in none of these pairs and keeps its contacts with
  // walls, enemies and pickups.
  Physics2D::IgnoreLayerCollision(n::kEnemyLayer, n::kWallLayer);
  Physics2D::IgnoreLayerCollision(n::kEnemyLayer, n::kPickupLayer);
  Physics2D::IgnoreLayerCollision(n::kPickupLayer, n::kPickupLayer);
  Physics2D::IgnoreLayerCollision(n::kPickupLayer, n::kWallLayer);
}

// The walls as one box per horizontal run of wall cells, the road tiles, the walkable graph and the grid.
struct Maze {
  WUX_P_Grid* grid;
  GridGraph* graph;
};

// One static body carries many colliders: the world then steps a handful of bodies, not hundreds.
void StaticBody(GameObject& obj) { obj.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Static); }

// Fills the graph and the road tiles from the free cells, then covers the wall cells with merged
// boxes. The returned pointers belong to components on the "Maze" object; the caller needs the
// graph before it can build any mover.
Maze BuildMaze(Scene& scene) {
  GameObject& root = At(scene, "Maze", {});
  StaticBody(root);
  auto& layout = root.AddComponent<Grid>();
  auto& road = root.AddComponent<Tilemap>();
  auto& graph = root.AddComponent<GridGraph>();
  graph.SetSize(v::kWidth, v::kHeight);
  for (int y = 0; y < v::kHeight; ++y)
    for (int x = 0; x < v::kWidth; ++x)
      if (!maze_layout::IsWall(x, y)) {
        // One test feeds both maps, so the seekers' graph and the grid's road tiles agree on what
        // is free. IsWall matches only '#' and 'G', which leaves the door and the tunnel mouths
        // walkable.
        graph.SetWalkable(x, y, true);
        road.SetTile({x, y, 0}, true);
      }
  // Walls as few boxes as the layout allows: the widest run of wall cells, grown upwards while the row above has
  // the same run free to take.
  std::vector<uint8_t> taken(static_cast<size_t>(v::kWidth * v::kHeight), 0);
  // Despite its name, this is true for a wall cell that no box covers yet, and false for a free
  // cell.
  auto open = [&](int x, int y) { return maze_layout::IsWall(x, y) && !taken[static_cast<size_t>(y * v::kWidth + x)]; };
  for (int y = 0; y < v::kHeight; ++y)
    for (int x = 0; x < v::kWidth; ++x) {
      // The scan goes left to right and bottom to top, so the first uncovered cell found is the
      // lower left corner of its new box.
      if (!open(x, y)) continue;
      int w = 1;
      while (x + w < v::kWidth && open(x + w, y)) ++w;
      int h = 1;
      // A row is added only when all w of its cells can be taken; one failure ends the growth and
      // leaves h as it was. Take a run of 3 at x 5, y 2, with the same three cells wall at y 3 but
      // one of them free at y 4: h becomes 2 and stops, and the box of 3 by 2 is centred at (6.5,
      // 3).
      for (bool grow = true; grow && y + h < v::kHeight; h += grow ? 1 : 0)
        for (int i = 0; i < w && grow; ++i) grow = open(x + i, y + h);
      // Marking the covered cells makes the scan skip them later; without it the upper rows would
      // get boxes of their own on top of this one.
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) taken[static_cast<size_t>((y + j) * v::kWidth + x + i)] = 1;
      const Vector3 centre{static_cast<float>(x) + w * 0.5f, static_cast<float>(y) + h * 0.5f, 0};
      GameObject& block = At(scene, "Wall", centre, n::kWallLayer);
      // The block gets no body of its own; as a child of the root it counts towards the maze's
      // single static body.
      block.transform.SetParent(&root.transform, true);
      block.AddComponent<BoxCollider2D>().SetSize({static_cast<float>(w), static_cast<float>(h)});
    }
  auto& grid = root.AddComponent<WUX_P_Grid>();
  grid.grid = &layout;
  grid.roadTileMap = &road;
  grid.boundOffset = {0, 0, 0};
  for (auto [x, y] : v::kFleePoints) grid.runPoints.push_back(CellCentre(x, y));
  // Called only after the maps and the flee points are filled in.
  grid.Validate();
  // At z 1 the picture lies farther from the camera, which stands at z -10, than the characters at
  // z 0.
  Sprite(Child(root, "MazePicture", {v::kWidth * 0.5f, v::kHeight * 0.5f, 1}), "maze", v::kWidth);
  return {&grid, &graph};
}

// Makes one object per '.' or 'o' cell and files it in the manager's lists, in scan order from the
// bottom row up. Boosts go into collectablesBoost and boosts, regular pickups into collectables,
// and no object is in both groups.
void BuildBoard(Scene& scene, WUX_P_CollectableManager& manager) {
  GameObject& pickups = At(scene, n::kPickups, {});
  StaticBody(pickups);
  // The regular pickups share one set of particles: a set each would be some 800 systems stepped every frame.
  auto& shared = Effects(pickups);
  for (int y = 0; y < v::kHeight; ++y)
    for (int x = 0; x < v::kWidth; ++x) {
      const char c = maze_layout::Cell(x, y);
      if (c != '.' && c != 'o') continue;
      const bool boost = c == 'o';
      GameObject& obj = At(scene, boost ? "Boost" : "Pickup", CellCentre(x, y), n::kPickupLayer);
      obj.transform.SetParent(&pickups.transform, true);
      auto& touch = obj.AddComponent<CircleCollider2D>();
      touch.SetRadius(v::kPickupRadius);
      // As a trigger the pickup reports the hero's touch without stopping it.
      touch.SetIsTrigger(true);
      auto& trigger = HeroTrigger(obj);
      auto& pickup = obj.AddComponent<WUX_P_Collectable>();
      pickup.trigger = &trigger;
      GameObject& visual = Child(obj, n::kPickupVisual);
      pickup.visual = &visual.transform;
      GameObject& normal = Child(visual, boost ? "Coconut" : "Banana");
      Sprite(normal, boost ? "coconut" : "banana", boost ? 0.6f : 0.3f);
      pickup.bananaVisual = &normal.transform;
      // One touch of a boost drives two components through the same trigger: the collectable with
      // its score, and the boost with its rage duration. A boost also has its own particles,
      // unlike the regular pickups.
      if (boost) {
        pickup.score = v::kBoostPickupScore;
        pickup.effectController = &Effects(obj);
        manager.collectablesBoost.push_back(&pickup);
        auto& rage = obj.AddComponent<WUX_P_BoostCollectable>();
        rage.trigger = &trigger;
        rage.duration = v::kBoostDuration;
        manager.boosts.push_back(&rage);
      } else {
        pickup.score = v::kPickupScore;
        pickup.effectController = &shared;
        // Regular pickups carry a second look, hidden at first, next to the banana. Boosts are
        // given none, so code that uses powerVisual has to allow for that.
        GameObject& power = Child(visual, n::kPowerLook);
        Sprite(power, "lightning", 0.6f);
        power.SetActive(false);
        pickup.powerVisual = &power.transform;
        manager.collectables.push_back(&pickup);
      }
    }
}

Prefab KillText() {
  return MakePrefab("KillText", [](GameObject& root) {
    // World space lets the text stand at a spot in the maze and scale with it, where a screen
    // canvas would pin it to the display.
    root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    root.AddComponent<CanvasGroup>();
    GameObject& label = Child(root, "Text");
    auto& text = label.AddComponent<Text>();
    // The text is only for show and must not catch touches meant for a button.
    text.raycastTarget = false;
    text.fontSize = 48;
    // Added and validated last, when the canvas group and the text child are already in place.
    auto& floating = root.AddComponent<DamageText>();
    floating.Validate();
  });
}

// Needs the finished graph. The exits leftPos and rightPos are still unset on return; BuildTunnels
// fills them in.
WUX_P_PlayerController& BuildHero(Scene& scene, GridGraph& graph, Vector3 start) {
  GameObject& obj = At(scene, n::kHero, start, n::kHeroLayer);
  auto& mover = Mover(obj, graph, v::kHeroSpeed);
  auto& body = obj.AddComponent<CircleCollider2D>();
  body.SetRadius(v::kHeroRadius);
  // Without friction the hero slides along a wall it is pressed against instead of being held back
  // by it.
  body.SetFriction(0);
  auto& hero = obj.AddComponent<WUX_P_PlayerController>();
  hero.movementController = &mover;
  hero.playerCollider = &body;
  hero.effectController = &Effects(obj);
  hero.playerAnimators = {&View(Child(obj, "HeroView"), "hero", "RageAura")};
  return hero;
}

// A tunnel mouth at a cell, and where the hero comes out of the other one.
void BuildTunnels(Scene& scene, WUX_P_PlayerController& hero) {
  for (int y = 0; y < v::kHeight; ++y)
    for (int x = 0; x < v::kWidth; ++x) {
      const char c = maze_layout::Cell(x, y);
      if (c != 'L' && c != 'R') continue;
      // This flag picks both the mouth's side and the way in: an 'L' at (0, 9) puts its exit at
      // cell (1, 9), centre (1.5, 9.5), while an 'R' puts it one cell to the left.
      const bool left = c == 'L';
      GameObject& mouth = At(scene, left ? "TunnelLeft" : "TunnelRight", CellCentre(x, y));
      auto& box = mouth.AddComponent<BoxCollider2D>();
      box.SetSize({v::kTunnelMouthSize, v::kTunnelMouthSize});
      box.SetIsTrigger(true);
      auto& teleport = mouth.AddComponent<WUX_P_Teleport>();
      teleport.interactionTrigger = &HeroTrigger(mouth);
      teleport.left = left;
      // One cell in from the mouth: out of its trigger, running on into the maze.
      GameObject& exit = At(scene, left ? "TunnelExitLeft" : "TunnelExitRight", CellCentre(left ? x + 1 : x - 1, y));
      (left ? hero.leftPos : hero.rightPos) = &exit.transform;
    }
}

struct EnemyLook {
  const char* name;
  const char* picture;
};

// The index selects the enemy's waiting time, pen offset and patrol points, so it must be valid in
// all three arrays.
WUX_P_EnemyController& BuildEnemy(Scene& scene, GridGraph& graph, int index, Vector3 door, EnemyLook look) {
  GameObject& obj = At(scene, look.name, door, n::kEnemyLayer);
  auto& mover = Mover(obj, graph, v::kEnemySpeed);
  auto& touch = obj.AddComponent<CircleCollider2D>();
  touch.SetRadius(v::kEnemyTouchRadius);
  // A trigger, so touching the hero is reported but neither body pushes the other.
  touch.SetIsTrigger(true);
  auto& enemy = obj.AddComponent<WUX_P_EnemyController>();
  enemy.movementController = &mover;
  enemy.enemyCollider = &touch;
  enemy.interactionTrigger = &HeroTrigger(obj);
  enemy.effectController = &Effects(obj);
  enemy.waitBeforeAwake = v::kWaitBeforeAwake[static_cast<size_t>(index)];
  enemy.contentMoveSpeed = v::kContentMoveSpeed;
  enemy.pathUpdateRate = v::kPathUpdateRate;
  // The enemy itself stands at the door from the start, while its look hangs one unit lower and
  // shifted sideways, at its place in the pen. A slide in or out of the pen can then move this
  // holder's local position alone.
  GameObject& holder = Child(obj, std::string(look.name) + "Look", {v::kPenOffsetX[static_cast<size_t>(index)], -1, 0});
  holder.tag = n::kEnemyLookTag;
  enemy.contentHolder = &holder.transform;
  enemy.animatorController = &View(holder, look.picture, n::kScared);
  // The points hang under an object of their own and not under the enemy, or they would travel
  // along with it.
  GameObject& patrol = At(scene, std::string(look.name) + "Patrol", {});
  for (auto [x, y] : v::kPatrol[static_cast<size_t>(index)])
    enemy.scalerPoints.push_back(
        &Child(patrol, "Point", {static_cast<float>(x), static_cast<float>(y), 0}).transform);
  return enemy;
}

// --- Screens ---

Text& Label(GameObject& parent, std::string name, Vector2 anchor, std::string_view text) {
  return scene_parts::Label(parent, std::move(name), anchor, {360, 80}, text);
}

// Only the buttons take pointer events.
Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 size, bool takesTouches = false) {
  Image& image = scene_parts::Picture(parent, std::move(name), anchor, size, size);
  image.raycastTarget = takesTouches;
  return image;
}

Button& ButtonAt(GameObject& parent, std::string name, Vector2 anchor, Vector2 size) {
  // The image must take touches, since it is the surface through which the button is hit.
  Image& image = Picture(parent, std::move(name), anchor, size, true);
  return image.gameObject.AddComponent<Button>();
}

// Builds the HUD, the tutorial overlay and the exit question under one canvas. The returned menu
// leads to the HUD and the tutorial; the exit question is reached through the exit button instead.
WUX_P_MenuUI& BuildScreens(Scene& scene) {
  GameObject& canvas = At(scene, n::kCanvas, {});
  canvas.AddComponent<Canvas>();
  auto& menu = canvas.AddComponent<WUX_P_MenuUI>();

  GameObject& hud = Panel(canvas, "GameUI");
  auto& game = hud.AddComponent<WUX_P_GameUI>();
  menu.gameUI = &game;
  auto& player = hud.AddComponent<WUX_P_PlayerUI>();
  game.playerUI = &player;
  player.playerName = &Label(hud, n::kPlayerName, {0.2f, 0.965f}, "Player");
  player.playerScore = &Label(hud, n::kPlayerScore, {0.2f, 0.935f}, "0 pts");
  auto& lives = hud.AddComponent<WUX_P_HPUI>();
  player.hPUI = &lives;
  GameObject& livesRow = UiChild(hud, n::kLives, {0.2f, 0.905f}, {320, 60});
  // One icon more than kPlayerHP. The spacing divides the row into four slots, at 0.125, 0.375,
  // 0.625 and 0.875; a fifth icon would fall at 1.125, outside the row.
  for (int i = 0; i < v::kPlayerHP + 1; ++i) {
    const Vector2 at{0.125f + 0.25f * static_cast<float>(i), 0.5f};
    lives.hpUIs.push_back(&Picture(livesRow, "Life", at, {60, 60}).transform);
    // The lost icon lies exactly over the full one and starts hidden. Both lists grow together, so
    // the same index means the same life in each.
    GameObject& lost = Picture(livesRow, "LostLife", at, {60, 60}).gameObject;
    lost.SetActive(false);
    lives.disabledUIs.push_back(&lost.transform);
  }
  auto& enemy = hud.AddComponent<WUX_P_EnemyUI>();
  game.enemyUI = &enemy;
  enemy.enemyName = &Label(hud, n::kOpponentName, {0.8f, 0.965f}, "Opponent");
  enemy.enemyScore = &Label(hud, n::kOpponentScore, {0.8f, 0.935f}, "0 pts");
  game.levelText = &Label(hud, n::kLevelText, {0.5f, 0.965f}, "Level 1");

  GameObject& timerObj = UiChild(hud, n::kRageTimer, {0.5f, 0.905f}, {v::kTimerBarWidth, 50});
  auto& timer = timerObj.AddComponent<WUX_P_Timer>();
  timer.canvasGroup = &timerObj.AddComponent<CanvasGroup>();
  // The timer starts invisible, and must not block touches: a group at alpha 0 can still catch
  // them.
  timer.canvasGroup->alpha = 0;
  timer.canvasGroup->blocksRaycasts = false;
  timer.fillBar = &RectOf(Picture(timerObj, "RageBar", {0.5f, 0.5f}, {v::kTimerBarWidth, 30}).gameObject);
  timer.text = &Label(timerObj, n::kRageTimerText, {0.5f, 0.5f}, "");
  timer.fadeDuration = v::kFadeDuration;
  game.timer = &timer;

  GameObject& tutorial = Panel(canvas, n::kTutorial);
  auto& overlay = tutorial.AddComponent<WUX_P_TutorialUI>();
  menu.tutorialUI = &overlay;
  overlay.canvasGroup = &tutorial.AddComponent<CanvasGroup>();
  overlay.canvasGroup->alpha = 0;
  overlay.canvasGroup->blocksRaycasts = false;
  GameObject& square = Panel(tutorial, "StartSquare");
  // A group inside the overlay's group: the two alphas multiply, so the square shows only while
  // both are above zero, and it can fade separately from the rest.
  overlay.startSquere = &square.AddComponent<CanvasGroup>();
  overlay.startSquere->alpha = 0;
  Picture(square, "SwipeToPlay", {0.5f, 0.3f}, {600, 200});
  GameObject& hand = Child(tutorial, "SwipeHand");
  auto& cue = hand.AddComponent<ParticleSystem>();
  cue.main.playOnAwake = false;
  cue.main.maxParticles = 8;
  // The same system is listed twice: played at second 0 of the cycle and stopped at
  // kTutorialCueOff, which has to come before kTutorialCycle ends for the stop to fall within it.
  overlay.particles = {{0, &cue, true}, {v::kTutorialCueOff, &cue, false}};
  overlay.animationDuration = v::kTutorialCycle;
  overlay.fadeDuration = v::kFadeDuration;

  GameObject& offer = Panel(canvas, n::kExitOffer);
  offer.AddComponent<CanvasGroup>();
  auto& exitOffer = offer.AddComponent<WUX_ExitOfferUI>();
  Picture(offer, "ExitQuestion", {0.5f, 0.55f}, {700, 300});
  exitOffer.buttonYes = &ButtonAt(offer, n::kExitYes, {0.35f, 0.45f}, {240, 120});
  exitOffer.buttonnNo = &ButtonAt(offer, n::kExitNo, {0.65f, 0.45f}, {240, 120});
  // The button sits on the HUD but is made after the question, because it needs the question's
  // component to open it.
  Button& exit = ButtonAt(hud, n::kExitButton, {0.93f, 0.975f}, {100, 100});
  exit.gameObject.AddComponent<WUX_ExitButton>().exitOfferUI = &exitOffer;
  return menu;
}

// Each name is the constant of the class it belongs to, so the table and the code asking for a
// sound share one string.
std::vector<Sound> Sounds() {
  std::vector<Sound> sounds;
  auto add = [&](const char* name, float length, bool loop) {
    Sound s;
    s.name = name;
    s.clip = AudioClip::Create(name, length);
    s.loop = loop;
    sounds.push_back(std::move(s));
  };
  add(WUX_P_CollectableManager::kPickupSound, 0.2f, false);
  add(WUX_P_CollectableManager::kPowerPickupSound, 0.5f, false);
  // The one looping sound: once played it goes on until it is stopped.
  add(WUX_P_CollectableManager::kRespawnSound, 2, true);
  add(WUX_P_GameController::kRageSound, 1, false);
  add(WUX_P_GameController::kPlayerDieSound, 1, false);
  add(WUX_P_GhostInState::kEnemyDieSound, 0.5f, false);
  add(WUX_P_EnemyController::kLightningSound, 0.8f, false);
  add(WUX_P_GameController::kEndGameSound, 2, false);
  add(WUX_P_PlayerGhosOutState::kRespawnSound, 0.5f, false);
  return sounds;
}

}  // namespace

void BuildMazeChaseScene(Scene& scene) {
  // Layer names and ignored pairs are set before the first collider exists.
  NameLayers();
  // Looking two units above the maze's centre moves the maze down on the screen and leaves more
  // room at the top, where the HUD's labels are anchored.
  scene_parts::FlatCamera(scene, "Main Camera", {v::kWidth * 0.5f, v::kHeight * 0.5f + 2, -10}, v::kCameraHalfHeight);

  GameObject& controllerObj = At(scene, "GameController", {});
  controllerObj.AddComponent<WUX_P_SDK_GameController>();
  controllerObj.AddComponent<WUX_P_UIController>();
  At(scene, "SwipeSystem", {}).AddComponent<SwipeSystem>();
  At(scene, "AudioManager", {}).AddComponent<AudioManager>().sounds = Sounds();

  const Maze maze = BuildMaze(scene);
  GameObject& hubObj = At(scene, "MazeGameController", {});
  // The hub's links are filled in as the parts below are built, and are complete only when this
  // function returns.
  auto& hub = hubObj.AddComponent<WUX_P_GameController>();
  hub.grid = maze.grid;
  hub.scorePerEnemyKill = v::kScorePerEnemyKill;
  hub.playerHP = v::kPlayerHP;
  hub.onPlayerDamageOffcet = v::kOnPlayerDamageOffcet;

  auto& board = At(scene, "CollectableManager", {}).AddComponent<WUX_P_CollectableManager>();
  board.collectableText = KillText();
  board.enemyCollScore = v::kEnemyCollScore;
  board.collectableSequence.assign(v::kOpponentBursts.begin(), v::kOpponentBursts.end());
  board.enemyRoundOffcet = v::kEnemyRoundOffcet;
  board.offcetPerCollect = v::kOffcetPerCollect;
  board.pichPerCollect = v::kPichPerCollect;
  board.timeToResetPich = v::kTimeToResetPich;
  BuildBoard(scene, board);
  hub.collectableManager = &board;

  // Should the layout hold several 'P' or 'D' cells, the last one scanned wins: the highest row,
  // then the rightmost. With none, the position keeps its default value.
  Vector3 start, door;
  for (int y = 0; y < v::kHeight; ++y)
    for (int x = 0; x < v::kWidth; ++x) {
      if (maze_layout::Cell(x, y) == 'P') start = CellCentre(x, y);
      if (maze_layout::Cell(x, y) == 'D') door = CellCentre(x, y);
    }
  // The hero comes before the tunnels, which write their exits into it.
  WUX_P_PlayerController& hero = BuildHero(scene, *maze.graph, start);
  BuildTunnels(scene, hero);
  hub.playerController = &hero;

  auto& enemies = At(scene, "EnemiesManager", {}).AddComponent<WUX_P_EnemiesManager>();
  // The order here ties each look to its entry in the per-enemy arrays: 0 red, 1 pink, 2 blue, 3
  // yellow. Swapping two rows would also swap their waits, pen places and patrols, and put the
  // pickers below on the wrong enemies.
  const EnemyLook looks[4] = {{"Red", "enemy_red"}, {"Pink", "enemy_pink"}, {"Blue", "enemy_blue"}, {"Yellow", "enemy_yellow"}};
  WUX_P_EnemyController* built[4] = {};
  for (int i = 0; i < 4; ++i) {
    built[i] = &BuildEnemy(scene, *maze.graph, i, door, looks[i]);
    enemies.controllers.push_back(built[i]);
  }
  // Pickers are added once the enemies exist, each on its enemy's own object.
  auto& red = built[0]->gameObject.AddComponent<WUX_P_RedPointPicker>();
  red.targetProgressEnabled = v::kRedProgress;
  auto& pink = built[1]->gameObject.AddComponent<WUX_P_PinkPointPicker>();
  pink.farCalculateDirection = v::kPinkAhead;
  auto& blue = built[2]->gameObject.AddComponent<WUX_P_BluePointPicker>();
  blue.farCalculateDirection = v::kBlueAhead;
  // Blue's picker also needs red's transform, so red must be built by now.
  blue.redPosition = &built[0]->transform;
  auto& yellow = built[3]->gameObject.AddComponent<WUX_P_YellowPointPicker>();
  yellow.targetProgressEnabled = v::kYellowProgress;
  // Must keep the order of the built array, as the next loop pairs them by index.
  WUX_P_ChaisePointPicker* pickers[4] = {&red, &pink, &blue, &yellow};
  for (int i = 0; i < 4; ++i) built[i]->pointPicker = pickers[i];
  hub.enemiesManager = &enemies;

  hub.tutoralController = &At(scene, "TutoralController", {}).AddComponent<WUX_P_TutoralController>();
  WUX_P_MenuUI& menu = BuildScreens(scene);
  hub.menuUI = &menu;
  auto& power = At(scene, "PowerController", {}).AddComponent<WUX_P_PowerController>();
  // The icon hangs under the HUD, reached through the menu, so it can be made only after
  // BuildScreens. It starts hidden and is handed to the power controller.
  GameObject& icon = Picture(menu.gameUI->gameObject, "PowerIcon", {0.93f, 0.9f}, {90, 90}).gameObject;
  icon.SetActive(false);
  power.powerIcon = &icon.transform;
  hub.powerController = &power;
}
