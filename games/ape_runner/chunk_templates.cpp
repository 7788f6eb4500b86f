/*
 * Builds the stretches of track the runner is laid from, each as a tree of objects in its own
 * space: x runs along the lane from 0 to the chunk's width, and the ground's top is at y 0. Small
 * helpers make tiles, triggers, items and hazards, and one builder per chunk kind puts them
 * together. Template wraps a builder in a prefab that runs Root first, since the builders lay
 * their ground under the Track child Root makes. The effects and camera shakes in Shared are
 * handed down to the parts that need them.
 */
#include "games/ape_runner/chunk_templates.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/physics3d/rigidbody.h"
#include "games/ape_runner/ape_activate_moving_barrel_trigger.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_collectable_beer.h"
#include "games/ape_runner/ape_collectable_levitation.h"
#include "games/ape_runner/ape_collectable_random.h"
#include "games/ape_runner/ape_collectable_score.h"
#include "games/ape_runner/ape_enemy_animation_controller.h"
#include "games/ape_runner/ape_enemy_attack_trigger.h"
#include "games/ape_runner/ape_enemy_controller.h"
#include "games/ape_runner/ape_horizontal_liana_bone_trigger.h"
#include "games/ape_runner/ape_horizontal_liana_trigger.h"
#include "games/ape_runner/ape_level_chunk.h"
#include "games/ape_runner/ape_level_chunk_deactivate_trigger.h"
#include "games/ape_runner/ape_level_chunk_generate_trigger.h"
#include "games/ape_runner/ape_obstacle_barrel.h"
#include "games/ape_runner/ape_obstacle_destructible.h"
#include "games/ape_runner/ape_obstacle_hide_fractured_parts.h"
#include "games/ape_runner/ape_obstacle_moving_barrel.h"
#include "games/ape_runner/ape_obstacle_spike.h"
#include "games/ape_runner/ape_obstacle_spike_death_trigger.h"
#include "games/ape_runner/ape_platform_end_slide_trigger.h"
#include "games/ape_runner/ape_player_death_trigger.h"
#include "games/ape_runner/ape_player_jump_trigger.h"
#include "games/ape_runner/ape_player_slide_trigger.h"
#include "games/ape_runner/ape_stone_placer.h"
#include "games/ape_runner/ape_tower_slide_trigger.h"
#include "games/ape_runner/ape_vertical_liana_trigger.h"
#include "games/ape_runner/scene_names.h"
#include "games/ape_runner/scene_values.h"
#include "toolkit/ragdoll_body.h"
#include "toolkit/ragdoll_on_death.h"
#include "toolkit/scene_parts.h"

namespace ape_chunks {

using engine::GameObject;
using engine::Vector3;
using scene_parts::Box;
using scene_parts::Child;
using scene_parts::Mesh;
using namespace Vinebrook;
namespace v = ape_scene;
namespace n = ape_names;

namespace {

// A one-shot trigger of class T that the ape (tag "Player") sets off, with its trigger box.
template <class T>
T& PlayerTrigger(GameObject& obj, Vector3 size, Vector3 centre = {}) {
  // Size and centre are in the object's own space. The component is returned so that the caller
  // can set the fields that only T has.
  Box(obj, size, true, centre);
  T& trigger = obj.AddComponent<T>();
  trigger.interactWithTags = {"Player"};
  return trigger;
}

// A solid stretch of track from x0 to x1 (chunk space), on the ground layer.
void Ground(GameObject& track, float x0, float x1) {
  // Half the depth below zero puts the tile's top face at y 0, the height the hazards stand on.
  // Ground(track, 0, 32) gives a tile 32 long centred at x 16. The autoplay knows ground by this
  // name and reads gaps from the tiles' bounds, so the mesh has to match the box.
  GameObject& tile = Child(track, n::kGround, {(x0 + x1) * 0.5f, -v::kGroundDepth * 0.5f, 0});
  tile.layer = v::kGroundLayer;
  const Vector3 size{x1 - x0, v::kGroundDepth, v::kTrackWidth};
  Box(tile, size, false);
  Mesh(tile, size);
}

// Loose physics pieces under a breakable object, off until it breaks.
GameObject& Pieces(GameObject& parent, const char* name, float size) {
  GameObject& pieces = Child(parent, name);
  for (int i = 0; i < 3; ++i) {
    // The pieces stand in a row one size apart and one size up: with size 0.4 they are at x -0.4,
    // 0 and 0.4, y 0.4, so their boxes touch without overlapping.
    GameObject& piece = Child(pieces, "Piece", {(static_cast<float>(i) - 1) * size, size, 0});
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetMass(v::kPieceMass);
    Box(piece, {size, size, size}, false);
    Mesh(piece, {size, size, size});
  }
  pieces.SetActive(false);
  return pieces;
}

// An item of a kind, with its pick-up trigger on the collectable layer.
template <class T>
T& Item(GameObject& slot, const char* name, ApeCollectableType type, const char* sound, const Shared& shared) {
  GameObject& obj = Child(slot, name);
  obj.layer = v::kCollectableLayer;
  // The pick-up box is a little larger than the 0.5 mesh, and much deeper across the lane, so a
  // near miss still collects.
  T& item = PlayerTrigger<T>(obj, {0.6f, 0.6f, 0.6f});
  item.type = type;
  item.collectableCollectPrefab = shared.collectEffect;
  item.SoundNameInteration = sound;
  Mesh(obj, {0.5f, 0.5f, 0.2f});
  return item;
}

// A slot that shows a banana (chance 100), toilet paper (40) or nothing (60).
void FruitSlot(GameObject& chunk, Vector3 at, const Shared& shared) {
  GameObject& slot = Child(chunk, "ItemSlot", at);
  auto& random = slot.AddComponent<ApeCollectableRandom>();
  auto& banana = Item<ApeCollectableBanana>(slot, "Banana", ApeCollectableType::Banana, "Banana", shared);
  banana.scoreToAdd = v::kBananaPoints;
  banana.popUpTextPrefab = shared.popUpText;
  auto& paper = Item<ApeCollectableToiletPaper>(slot, "ToiletPaper", ApeCollectableType::ToiletPaper, "ToiletPaper",
                                                shared);
  paper.scoreToAdd = v::kToiletPaperPoints;
  paper.popUpTextPrefab = shared.popUpText;
  // The chances are weights, not percentages. They add up to 200, so a banana comes up half the
  // time, toilet paper one time in five and nothing three times in ten. The null entry is what
  // leaves a slot empty.
  random.probabilityList = {{&banana.gameObject, 100}, {&paper.gameObject, 40}, {nullptr, 60}};
}

// A slot that shows a beer one time in three; the beer bobs and spins.
void BeerSlot(GameObject& chunk, Vector3 at, const Shared& shared) {
  GameObject& slot = Child(chunk, "BeerSlot", at);
  auto& random = slot.AddComponent<ApeCollectableRandom>();
  auto& beer = Item<ApeCollectableBeer>(slot, "Beer", ApeCollectableType::Beer, "Beer", shared);
  auto& levitation = beer.gameObject.AddComponent<ApeCollectableLevitation>();
  levitation.rotateObject = &beer.transform;
  // 50 out of a total of 150 gives the one in three; changing either weight changes the odds of
  // both outcomes.
  random.probabilityList = {{&beer.gameObject, 50}, {nullptr, 100}};
}

// The root every chunk shares: its id and width, its track, its generate and deactivate triggers, and stones
// behind the track.
GameObject& Root(GameObject& root, const std::string& id, float width) {
  root.tag = "Chunk";
  auto& chunk = root.AddComponent<ApeLevelChunk>();
  chunk.id = id;
  chunk.chunkWidth = width;
  // The name matters: Track() looks this child up by it when a builder lays ground.
  GameObject& track = Child(root, "Track");
  chunk.trackHolder = &track.transform;
  GameObject& generate = Child(root, "GenerateTrigger", {v::kGenerateTriggerX, 0, 0});
  // Twelve high around y 4, the box reaches from -2 to 10, so an ape in mid-jump sets it off as
  // well as a running one. The deactivate trigger has the same shape but stands at the chunk's
  // start.
  PlayerTrigger<ApeLevelChunkGenerateTrigger>(generate, {0.5f, 12, v::kTrackWidth}, {0, 4, 0});
  GameObject& deactivate = Child(root, "DeactivateTrigger");
  PlayerTrigger<ApeLevelChunkDeactivateTrigger>(deactivate, {0.5f, 12, v::kTrackWidth}, {0, 4, 0});

  GameObject& placerObj = Child(root, "Stones", {1, -1.5f, 2.5f});
  auto& placer = placerObj.AddComponent<ApeStonePlacer>();
  placer.radius = 2.5f;
  // The region is 2 shorter than the chunk, so a 32-wide chunk gives the placer 30 to spread
  // stones over.
  placer.regionSize = {width - 2, 2.5f};
  for (int i = 0; i < 6; ++i) {
    GameObject& stone = Child(placerObj, "Stone");
    stone.tag = "Stones";
    Mesh(stone, {0.6f, 0.4f, 0.6f});
    // The stones are made without a position of their own; the placer gets their transforms to
    // work with.
    placer.stones.emplace_back(&stone.transform);
  }
  return root;
}

// Works only on a root that Root has already filled, as the child is used without a check.
GameObject& Track(GameObject& root) { return root.transform.Find("Track")->gameObject; }

// A pit's floor: it kills whatever falls in, invincible or not.
void DeathZone(GameObject& chunk, float x0, float x1) {
  // The box is 2 high around y -4, so it fills -5 to -3, well under the track. It is also one unit
  // wider than the pit at each end: a pit from 10 to 15 gets a zone from 9 to 16, which catches an
  // ape that falls in close to an edge.
  GameObject& zone = Child(chunk, "DeathZone", {(x0 + x1) * 0.5f, -4, 0});
  PlayerTrigger<ApePlayerDeathTrigger>(zone, {x1 - x0 + 2, 2, v::kTrackWidth}).instantDeath = true;
}

ApeObstacleBarrel& Barrel(GameObject& parent, Vector3 at, const Shared& shared) {
  GameObject& obj = Child(parent, "BarrelTrigger", at);
  auto& barrel = PlayerTrigger<ApeObstacleBarrel>(obj, {1, 1.2f, 1}, {0, 0.6f, 0});
  // The whole barrel is a child apart from the trigger, so it and the pieces can be shown or
  // hidden without switching off the trigger object. Its name makes the autoplay jump it.
  GameObject& simple = Child(obj, n::kBarrel);
  Mesh(simple, {1, 1.2f, 1}, {0, 0.6f, 0});
  barrel.simple = &simple;
  barrel.fractured = &Pieces(obj, "BarrelPieces", 0.4f);
  barrel.barrelExplodePrefab = shared.explosion;
  barrel.cameraShakePreset = shared.bigShake;
  return barrel;
}

void Spikes(GameObject& chunk, float x0, int count) {
  for (int i = 0; i < count; ++i) {
    // Each spike is one unit wide and centred half a unit in, so a row has no holes: x0 16 with a
    // count of 3 gives centres 16.5, 17.5 and 18.5 and covers 16 to 19.
    GameObject& obj = Child(chunk, "SpikeTrigger", {x0 + 0.5f + static_cast<float>(i), 0, 0});
    PlayerTrigger<ApeObstacleSpike>(obj, {1, 0.55f, 1.2f}, {0, 0.275f, 0});
    // The spike itself: a kinematic body whose one collider is its deadly tip, clear of the ground and of the
    // spike's own trigger, so a standing spike costs the physics nothing.
    GameObject& spike = Child(obj, n::kSpikes);
    spike.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    Mesh(spike, {0.8f, 1, 0.8f}, {0, 0.5f, 0});
    GameObject& tip = Child(spike, "SpikeTip");
    // The tip reaches from 0.65 to 1 in height, while the spike's own trigger ends at 0.55. Keep
    // that 0.1 between them when changing either box.
    PlayerTrigger<ApeObstacleSpikeDeathTrigger>(tip, {0.4f, 0.35f, 0.6f}, {0, 0.825f, 0});
  }
}

// A harmless crate beside the lane that the passing ape smashes.
void Crate(GameObject& chunk, float x, const Shared& shared) {
  GameObject& obj = Child(chunk, "CrateTrigger", {x, 0, 1.2f});
  // The crate is drawn off the lane, from z 0.7 to 1.7, but its trigger is shifted back to cover z
  // -0.7 to 1.7. That is how an ape running along z 0 sets it off without touching the mesh.
  auto& crate = PlayerTrigger<ApeObstacleDestructible>(obj, {1, 1, 2.4f}, {0, 0.5f, -0.7f});
  GameObject& simple = Child(obj, "Crate");
  Mesh(simple, {1, 1, 1}, {0, 0.5f, 0});
  crate.simple = &simple;
  crate.fractured = &Pieces(obj, "CratePieces", 0.4f);
  crate.shakePreset = shared.smallShake;
  auto& hide = obj.AddComponent<ApeObstacleHideFracturedParts>();
  // The hiding component is tied to this same trigger, so the crate has to exist before it.
  hide.interactibleTrigger = &crate;
}

// Slide-under obstacles: from kLowObstacleBottom up to well over a jump.
void LowBar(GameObject& chunk, float x0, float x1) {
  const float top = 6;
  GameObject& obj = Child(chunk, "LowBarTrigger", {(x0 + x1) * 0.5f, 0, 0});
  // The deadly box and the mesh below share size and centre, so what is seen is what kills. Both
  // centres are the mean of bottom and top; move one end and the height and centre follow.
  PlayerTrigger<ApePlayerDeathTrigger>(obj, {x1 - x0, top - v::kLowObstacleBottom, v::kTrackWidth},
                                       {0, (top + v::kLowObstacleBottom) * 0.5f, 0});
  Mesh(Child(obj, n::kLowBar), {x1 - x0, top - v::kLowObstacleBottom, v::kTrackWidth},
       {0, (top + v::kLowObstacleBottom) * 0.5f, 0});
}

// The chunk kinds, each a builder of its content on a root.
using Builder = void (*)(GameObject& root, const Shared& shared);

// The start chunks have unbroken ground and fruit only, with no hazard to swipe at.
void BuildStartA(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, v::kStartChunkWidth);
  for (float x : {4.0f, 8.0f, 12.0f, 16.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
}

void BuildStartB(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, v::kStartChunkWidth);
  for (float x : {6.0f, 10.0f, 14.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
}

void BuildGap(GameObject& root, const Shared& shared) {
  // The pit's far edge follows from the gap width, and the second tile fills what is left up to
  // 32. The death zone and the fruit over the middle use the same two edges, so they move with the
  // pit.
  const float g0 = 14, g1 = g0 + v::kGapWidth;
  Ground(Track(root), 0, g0);
  Ground(Track(root), g1, 32);
  DeathZone(root, g0, g1);
  for (float x : {6.0f, 9.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
  FruitSlot(root, {(g0 + g1) * 0.5f, v::kItemOverGapHeight, 0}, shared);
  BeerSlot(root, {26, v::kItemHeight, 0}, shared);
}

void BuildLowBar(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 32);
  GameObject& slide = Child(root, "SlideTrigger", {15, 0, 0});
  // The trigger covers x 14.75 to 15.25, which ends 2.75 before the bar begins at 18.
  PlayerTrigger<ApePlayerSlideTrigger>(slide, {0.5f, 2, v::kTrackWidth}, {0, 1, 0}).activeWhenInvincible = true;
  LowBar(root, 18, 19.5f);
  FruitSlot(root, {10, v::kItemHeight, 0}, shared);
  // Placed at the bar's middle and low down, for an ape that is sliding under it.
  FruitSlot(root, {18.75f, 0.5f, 0}, shared);
  FruitSlot(root, {25, v::kItemHeight, 0}, shared);
}

void BuildBarrel(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 32);
  Barrel(root, {16, 0, 0}, shared);
  for (float x : {8.0f, 11.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
  // Straight above the barrel, whose top is at 1.2, so the jump that clears it can also collect
  // the fruit.
  FruitSlot(root, {16, 2.6f, 0}, shared);
  BeerSlot(root, {25, v::kItemHeight, 0}, shared);
}

void BuildRollingBarrel(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 44);
  const float triggerX = 14;
  GameObject& activate = Child(root, "RollTrigger", {triggerX, 0, 0});
  auto& activateTrigger = PlayerTrigger<ApeActivateMovingBarrelTrigger>(activate, {0.5f, 6, v::kTrackWidth}, {0, 3, 0});
  GameObject& rolling = Child(root, "RollingBarrel", {triggerX + v::kRollingBarrelLead, 0, 0});
  auto& body = rolling.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  // With height, depth and rotation frozen and gravity off, the body can only travel along x, and
  // it keeps its height without resting on the ground.
  body.SetConstraints(engine::kFreezeRotation | engine::kFreezePositionY | engine::kFreezePositionZ);
  body.SetSleepThreshold(0);
  auto& roller = rolling.AddComponent<ApeObstacleMovingBarrel>();
  roller.myRigidbody = &body;
  // The barrel is a child at the body's origin, so its trigger, mesh and pieces travel with the
  // body. The autoplay works out its speed from how the mesh moves between frames.
  roller.barrelExplodeTrigger = &Barrel(rolling, {}, shared);
  roller.activateTrigger = &activateTrigger;
  GameObject& cube = Child(rolling, "Highlight", {0, 1.6f, 0});
  Mesh(cube, {0.3f, 0.3f, 0.3f});
  roller.highlightCube = &cube.transform;
  for (float x : {6.0f, 9.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
  FruitSlot(root, {38, v::kItemHeight, 0}, shared);
}

void BuildSpikes(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 32);
  Crate(root, 8, shared);
  Spikes(root, 16, 3);
  // Over the middle of the row, which runs from 16 to 19.
  FruitSlot(root, {17.5f, 2.4f, 0}, shared);
  FruitSlot(root, {26, v::kItemHeight, 0}, shared);
}

void BuildWall(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 30);
  GameObject& wall = Child(root, "WallTrigger", {16, 0, 0});
  // The wall has a trigger but no solid box, so nothing here stops an ape that survives the touch.
  PlayerTrigger<ApePlayerDeathTrigger>(wall, {0.6f, 1.4f, v::kTrackWidth}, {0, 0.7f, 0}).isJumpIfInvinsable = true;
  Mesh(Child(wall, n::kLowWall), {0.6f, 1.4f, v::kTrackWidth}, {0, 0.7f, 0});
  for (float x : {7.0f, 10.0f, 23.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
}

void BuildEnemy(GameObject& root, const Shared& shared) {
  Ground(Track(root), 0, 32);
  GameObject& enemyRoot = Child(root, "EnemyRoot", {18, 0, 0});
  auto& behaviour = enemyRoot.AddComponent<ApeEnemyBehaviour>();
  auto& controller = enemyRoot.AddComponent<ApeEnemyController>();
  controller.enemyBehaviour = &behaviour;
  controller.deathPreset = shared.smallShake;

  // The mesh goes on the object with this name because the autoplay reads it there and slides. The
  // root above it keeps the behaviour and controller, apart from the drawn and animated model.
  GameObject& model = Child(enemyRoot, n::kEnemy);
  Mesh(model, {1, 2, 1}, {0, 1, 0});
  auto& animator = model.AddComponent<engine::Animator>();
  auto states = engine::AnimatorController::Create("ApeEnemy");
  states->AddState("Idle", engine::AnimationClip::Create("EnemyIdle", 1, true))
      .AddState("Attack", engine::AnimationClip::Create("EnemyAttack", 0.5f))
      .AddTrigger("Idle")
      .AddTrigger("Attack")
      .AddTrigger("Die");
  states->AddTriggerTransition("", "Attack", "Attack");
  states->AddTriggerTransition("", "Idle", "Idle");
  animator.SetController(states);
  auto& anim = model.AddComponent<ApeEnemyAnimationController>();
  anim.animator = &animator;
  controller.animationController = &anim;
  auto& ragdoll = model.AddComponent<RagdollBody>();
  ragdoll.animator = &animator;
  // The mask holds just the ragdoll layer's bit, so a body part has to be on that layer, as the
  // one below is, to match it.
  ragdoll.ragdollMask = 1 << v::kRagdollLayer;
  // One loose part; it waits as the ragdoll keeps it when off (a kinematic trigger), from the first frame on.
  GameObject& part = Child(model, "EnemyBody", {0, 1, 0});
  part.layer = v::kRagdollLayer;
  part.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  Box(part, {0.7f, 1.8f, 0.7f}, true);
  controller.ragdollBody = &ragdoll;
  auto& fall = enemyRoot.AddComponent<RagdollOnDeath>();
  fall.ragdollBody = &ragdoll;
  fall.pushForce = 3;
  fall.pushDirectionRelative = {0, 1, 1};

  GameObject& attack = Child(enemyRoot, "EnemyAttack");
  // The box covers x 16.9 to 18.5 in the chunk and is 6 high from the ground, so it starts ahead
  // of the model's front at 17.5 and is not meant to be cleared by a jump.
  controller.enemyAttackTrigger = &PlayerTrigger<ApeEnemyAttackTrigger>(attack, {1.6f, 6, v::kTrackWidth}, {-0.3f, 3, 0});
  FruitSlot(root, {10, v::kItemHeight, 0}, shared);
  FruitSlot(root, {18, 0.5f, 0}, shared);
  BeerSlot(root, {26, v::kItemHeight, 0}, shared);
}

void BuildPlatform(GameObject& root, const Shared& shared) {
  const float x0 = 14, x1 = 24;
  Ground(Track(root), 0, 40);
  GameObject& platform = Child(root, "PlatformBody", {(x0 + x1) * 0.5f, 0, 0});
  // The body is solid and on the ground layer, like a track tile. Its mesh sits on a child with
  // the platform's name, which makes the autoplay treat it as something to slide under and not as
  // ground.
  platform.layer = v::kGroundLayer;
  const Vector3 size{x1 - x0, 0.7f, v::kTrackWidth};
  const Vector3 centre{0, v::kLowObstacleBottom + 0.35f, 0};
  Box(platform, size, false, centre);
  Mesh(Child(platform, n::kPlatform), size, centre);
  // The face fills the 0.4 just before the platform, from its underside up to 6, so an ape that
  // jumps at the front edge meets it too.
  GameObject& face = Child(root, "PlatformFace", {x0 - 0.2f, 0, 0});
  const float top = 6;
  PlayerTrigger<ApePlayerDeathTrigger>(face, {0.4f, top - v::kLowObstacleBottom, v::kTrackWidth},
                                       {0, (top + v::kLowObstacleBottom) * 0.5f, 0});
  GameObject& under = Child(root, "UnderPlatform", {(x0 + x1) * 0.5f, 0, 0});
  // Half a unit longer than the platform at each end: x 13.5 to 24.5 for a platform from 14 to 24.
  // The trigger is added directly, not through PlayerTrigger, so its tags are left as the class
  // has them.
  Box(under, {x1 - x0 + 1, 1.2f, v::kTrackWidth}, true, {0, 0.6f, 0});
  under.AddComponent<ApePlatformEndSlideTrigger>();
  for (float x : {16.0f, 19.0f, 22.0f}) FruitSlot(root, {x, 0.5f, 0}, shared);
  FruitSlot(root, {32, v::kItemHeight, 0}, shared);
}

void BuildLianaH(GameObject& root, const Shared& shared) {
  const float g0 = 12, g1 = g0 + v::kLianaGapWidth, mid = (g0 + g1) * 0.5f;
  Ground(Track(root), 0, g0);
  Ground(Track(root), g1, 40);
  DeathZone(root, g0, g1);
  GameObject& liana = Child(root, "LianaHRoot", {mid, v::kLianaHeight, 0});
  // The root hangs at the gap's middle and at the liana's height, so both are taken off again to
  // get local values. In chunk space the box runs from the inset past the near edge to half a unit
  // past the far edge, and up to 6.5.
  const float x0 = g0 + v::kLianaTriggerInset - mid, x1 = g1 + 0.5f - mid;
  const float y0 = v::kLianaTriggerBottom - v::kLianaHeight, y1 = 6.5f - v::kLianaHeight;
  Box(liana, {x1 - x0, y1 - y0, v::kTrackWidth}, true, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
  auto& trigger = liana.AddComponent<ApeHorizontalLianaTrigger>();
  // Lowest over the gap's middle (the ape 3.5 up), rising to its ends.
  trigger.swingingCurve = engine::AnimationCurve({{0, -1.3f, 0, 0}, {7, -0.4f, 0.25f, 0.25f}, {10, 0.4f, 0.3f, 0.3f}});
  Mesh(Child(liana, n::kLianaH), {x1 - x0, 0.2f, 0.2f}, {(x0 + x1) * 0.5f, 0, 0});
  for (float bx : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) {
    // The curve is read by distance from the middle, so the sign is dropped and the bones at -6
    // and 6 get the same height. Each sits 1 above the curve: the middle one is at -1.3 + 1 = -0.3
    // below the root.
    GameObject& bone = Child(liana, "Bone", {bx, trigger.swingingCurve.Evaluate(bx < 0 ? -bx : bx) + 1, 0});
    PlayerTrigger<ApeHorizontalLianaBoneTrigger>(bone, {0.6f, 0.6f, v::kTrackWidth}).offset = {0, -0.3f, 0};
  }
  FruitSlot(root, {7, v::kItemHeight, 0}, shared);
  BeerSlot(root, {33, v::kItemHeight, 0}, shared);
}

void BuildLianaV(GameObject& root, const Shared& shared) {
  const float g0 = 10, g1 = 15, at = 12.5f;
  Ground(Track(root), 0, g0);
  Ground(Track(root), g1, 44);
  DeathZone(root, g0, g1);
  // The root is the rope's top end and the rest hangs below it at negative y. The trigger swings
  // the liana by turning this object, so the pivot has to stay at the top.
  GameObject& liana = Child(root, "LianaVRoot", {at, v::kVerticalLianaTop, 0});
  const float length = v::kVerticalLianaTop - v::kVerticalLianaBottom;
  auto& trigger = PlayerTrigger<ApeVerticalLianaTrigger>(liana, {0.8f, length, v::kTrackWidth}, {0, -length * 0.5f, 0});
  Mesh(Child(liana, n::kLianaV), {0.2f, length, 0.2f}, {0, -length * 0.5f, 0});
  // The ape is hung on whichever of these is nearest when it is caught, so their spacing sets how
  // far it is pulled up or down.
  for (float y : {-1.5f, -3.0f, -4.5f, -5.8f}) trigger.bones.emplace_back(&Child(liana, "Bone", {0, y, 0}).transform);
  // Starts under the liana itself; the catch moves it to the chosen bone.
  trigger.playerHolder = &Child(liana, "PlayerHolder").transform;
  FruitSlot(root, {6, v::kItemHeight, 0}, shared);
  for (float x : {30.0f, 34.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
}

void BuildTower(GameObject& root, const Shared& shared) {
  const float x0 = 12, x1 = 20;
  Ground(Track(root), 0, 44);
  // Only a picture: the solid part is the thin wall at the front, from x 12 to 12.5.
  Mesh(Child(root, n::kTower, {(x0 + x1) * 0.5f, 0, 0}), {x1 - x0, 8, v::kTrackWidth}, {0, 4, 0});
  GameObject& wall = Child(root, "TowerWall", {x0 + 0.25f, 0, 0});
  auto& wallCollider = Box(wall, {0.5f, 8, v::kTrackWidth}, false, {0, 4, 0});
  GameObject& entry = Child(root, "TowerEntry", {x0 - 1, 0, 0});
  // The trigger covers x 10.5 to 11.5, so the ape reaches it half a unit before the solid wall.
  // The wall's collider is handed over along with the path.
  auto& slide = PlayerTrigger<ApeTowerSlideTrigger>(entry, {1, 3, v::kTrackWidth}, {0, 1.5f, 0});
  slide.slideMeshCollider = &wallCollider;
  GameObject& path = Child(root, "TowerPath");
  // The points go up and over and then out: (13, 2.5), (16, 3.5), (19.5, 1.2) and (21.5, 0.1). The
  // last lies past the tower's end at 20 and close to the ground. They are added in travelling
  // order.
  for (Vector3 p : {Vector3{x0 + 1, 2.5f, 0}, Vector3{x0 + 4, 3.5f, 0}, Vector3{x1 - 0.5f, 1.2f, 0},
                    Vector3{x1 + 1.5f, 0.1f, 0}})
    Child(path, "PathPoint", p);
  slide.movePathHolder = &path.transform;
  Spikes(root, 32, 2);
  FruitSlot(root, {6, v::kItemHeight, 0}, shared);
  FruitSlot(root, {26, v::kItemHeight, 0}, shared);
}

void BuildJumpPad(GameObject& root, const Shared& shared) {
  const float g0 = 12, g1 = g0 + v::kGapWidth;
  Ground(Track(root), 0, g0);
  Ground(Track(root), g1, 44);
  DeathZone(root, g0, g1);
  GameObject& pad = Child(root, "JumpPad", {9, 0, 0});
  // The pad's trigger covers x 8.5 to 9.5, which leaves 2.5 of ground before the pit at 12.
  PlayerTrigger<ApePlayerJumpTrigger>(pad, {1, 1, v::kTrackWidth}, {0, 0.5f, 0});
  Mesh(pad, {1, 0.1f, v::kTrackWidth});
  Spikes(root, 30, 2);
  FruitSlot(root, {14, v::kItemOverGapHeight, 0}, shared);
  FruitSlot(root, {23, v::kItemHeight, 0}, shared);
}

Vinebrook::ApeLevelGenerator::ChunkTemplate Template(std::string id, float width, Builder build, const Shared& shared) {
  const std::string name = "Chunk_" + id;
  // Everything is captured by value, so the prefab can build chunks after this call has returned.
  // The id is copied here, which is why it can be moved into the result below.
  engine::Prefab prefab = engine::MakePrefab(name, [id, width, build, shared](GameObject& root) {
    Root(root, id, width);
    build(root, shared);
  });
  return {std::move(prefab), std::move(id), width};
}

}  // namespace

void BuildFirstChunk(GameObject& root, const Shared& shared) {
  // The first chunk is built straight onto the given root, not through a template, so the Root
  // call that Template would make is done here.
  Root(root, "first", v::kFirstChunkWidth);
  Ground(Track(root), 0, v::kFirstChunkWidth);
  for (float x : {12.0f, 16.0f, 20.0f}) FruitSlot(root, {x, v::kItemHeight, 0}, shared);
}

std::vector<Vinebrook::ApeLevelGenerator::ChunkTemplate> StartChunks(const Shared& shared) {
  return {Template("start_a", v::kStartChunkWidth, &BuildStartA, shared),
          Template("start_b", v::kStartChunkWidth, &BuildStartB, shared)};
}

std::vector<Vinebrook::ApeLevelGenerator::ChunkTemplate> LevelChunks(const Shared& shared) {
  // Each width has to equal the end of the ground its builder lays, 32 here and in BuildGap,
  // because the builder does not get the width. The autoplay also skips chunks that start more
  // than 50 behind the ape, so a chunk longer than that would drop out of its sight too soon; the
  // longest here is 44.
  return {Template("gap", 32, &BuildGap, shared),
          Template("low_bar", 32, &BuildLowBar, shared),
          Template("barrel", 32, &BuildBarrel, shared),
          Template("rolling_barrel", 44, &BuildRollingBarrel, shared),
          Template("spikes", 32, &BuildSpikes, shared),
          Template("wall", 30, &BuildWall, shared),
          Template("enemy", 32, &BuildEnemy, shared),
          Template("platform", 40, &BuildPlatform, shared),
          Template("liana_h", 40, &BuildLianaH, shared),
          Template("liana_v", 44, &BuildLianaV, shared),
          Template("tower", 44, &BuildTower, shared),
          Template("jump_pad", 44, &BuildJumpPad, shared)};
}

}  // namespace ape_chunks
