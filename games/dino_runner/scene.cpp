/*
 * Builds the whole runner level in code: services, the hub with its managers, track, runner,
 * bosses, intro set, camera and HUD. The helpers at the top each make one kind of object and wire
 * its components together, and the builder at the bottom calls them and links the results. Lanes
 * are bezier paths held by the chunks; the target points and bosses take their places from those
 * paths, so the chunks must be built first. Most links are plain references set here, which is why
 * the hub gets its own at the very end. Tunable numbers come from dino_scene, shared names, tags
 * and layers from dino_names.
 */
#include "games/dino_runner/scene.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/layers/layer_mask.h"
#include "engine/particles/particle_system.h"
#include "engine/path/bezier_path.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/dino_runner/dino_animator_controller.h"
#include "games/dino_runner/dino_bone.h"
#include "games/dino_runner/dino_border_mover.h"
#include "games/dino_runner/dino_boss_controller.h"
#include "games/dino_runner/dino_boss_effect_controller.h"
#include "games/dino_runner/dino_boss_hp_ui.h"
#include "games/dino_runner/dino_boss_manager.h"
#include "games/dino_runner/dino_boss_movement_controller.h"
#include "games/dino_runner/dino_bounce.h"
#include "games/dino_runner/dino_camera_controller.h"
#include "games/dino_runner/dino_chunk.h"
#include "games/dino_runner/dino_chunk_manager.h"
#include "games/dino_runner/dino_clay.h"
#include "games/dino_runner/dino_destructable.h"
#include "games/dino_runner/dino_difficulty_controller.h"
#include "games/dino_runner/dino_health_change.h"
#include "games/dino_runner/dino_health_system.h"
#include "games/dino_runner/dino_lava_animation_effect.h"
#include "games/dino_runner/dino_lava_controller.h"
#include "games/dino_runner/dino_lava_moving.h"
#include "games/dino_runner/dino_level_generator.h"
#include "games/dino_runner/dino_markers.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_non_controllable_target_move_point.h"
#include "games/dino_runner/dino_obstacle_moving_controller.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_player_effect_controller.h"
#include "games/dino_runner/dino_player_hp_ui.h"
#include "games/dino_runner/dino_player_invincible.h"
#include "games/dino_runner/dino_player_movement_controller.h"
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_random_claypoint.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_score_changer.h"
#include "games/dino_runner/dino_score_system.h"
#include "games/dino_runner/dino_score_ui.h"
#include "games/dino_runner/dino_sdk_game_controller.h"
#include "games/dino_runner/dino_skin_changer.h"
#include "games/dino_runner/dino_target_point_controller.h"
#include "games/dino_runner/dino_target_point_move_controller.h"
#include "games/dino_runner/dino_time_manager.h"
#include "games/dino_runner/dino_timer_ui.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/dino_tutorial_controller.h"
#include "games/dino_runner/dino_tutorial_ui.h"
#include "games/dino_runner/dino_ui_controller.h"
#include "games/dino_runner/late_update_relay.h"
#include "games/dino_runner/restart_game.h"
#include "games/dino_runner/scene_names.h"
#include "games/dino_runner/scene_values.h"
#include "toolkit/audio_manager.h"
#include "toolkit/pool_generator.h"
#include "toolkit/pop_up_text_ui.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/swipe_system.h"

using namespace engine;
namespace v = dino_scene;
namespace n = dino_names;

namespace {

using scene_parts::Child;
using scene_parts::Mesh;

// Makes a child that holds a silent, one-shot burst of half a second. With playOnAwake off,
// nothing shows until the component that is given the reference plays it.
ParticleSystem& AddParticles(GameObject& parent, const char* name) {
  auto& particles = Child(parent, name).AddComponent<ParticleSystem>();
  particles.main.playOnAwake = false;
  particles.main.loop = false;
  particles.main.duration = 0.5f;
  return particles;
}

// A trigger box that speaks of the runner only.
DINO_Trigger& AddTrigger(GameObject& obj, Vector3 size, Vector3 centre = {}) {
  // The box and the trigger sit on the same object, so the size given here is the area that
  // reacts. The mask holds the single bit of the runner's layer; the runner object gets that same
  // layer in the builder, and the two must stay equal or pickups and obstacles stop reacting.
  scene_parts::Box(obj, size, true, centre);
  auto& trigger = obj.AddComponent<DINO_Trigger>();
  trigger.interactionLayer = 1 << n::kPlayerLayer;
  return trigger;
}

// Lane 1 is the middle of the track at x 0, lane 0 lies at +kLaneSpacing and lane 2 at
// -kLaneSpacing, so a higher index means further to the left.
float LaneX(int lane) { return (1 - lane) * v::kLaneSpacing; }

// The lane's height at z along a chunk: a hill's lanes are bezier arcs up to 3/4 of its height.
float LaneHeight(float z, bool hill) {
  // This is the height of the curve that LanePoints makes, written out directly. Its control
  // heights 0, h, h, 0 give 3hu(1-u), and its evenly spaced z values make z grow in step with u,
  // so u is simply z over the length. Halfway along, u is 0.5 and the height 3 * h * 0.25, or
  // 0.75h; at both ends it is 0. Change one function and the other must follow, or items leave the
  // lane.
  if (!hill) return 0;
  const float u = z / v::kChunkLength;
  return 3 * v::kHillHeight * u * (1 - u);
}

// Four control points for one lane, from z 0 to the chunk's end in even thirds. Both ends lie at
// height 0, hill or not, so any two chunks join without a step.
std::vector<Vector3> LanePoints(float x, bool hill) {
  const float h = hill ? v::kHillHeight : 0;
  const float l = v::kChunkLength;
  return {{x, 0, 0}, {x, h, l / 3}, {x, h, 2 * l / 3}, {x, 0, l}};
}

// Things that come and go with their chunk or their spawn keep their animator's state while hidden: the game sets
// what it needs when they come back (a trigger, a state), so nothing is rebuilt each time.
Animator& AddAnimator(GameObject& obj, AnimatorControllerPtr controller) {
  // The controller comes in by value and is moved on, so a caller can pass a shared one from Looks
  // and keep its own pointer.
  auto& animator = obj.AddComponent<Animator>();
  animator.SetController(std::move(controller));
  animator.keepAnimatorStateOnDisable = true;
  return animator;
}

// One set of states and triggers for the runner, the bosses and the critters, so the same
// DINO_AnimatorController can drive each of them.
AnimatorControllerPtr CharacterController(const char* name) {
  auto controller = AnimatorController::Create(name);
  // Idle, Run and RunToEat loop; Hurt and EatPlayer play once. No transition below leads to
  // RunToEat or EatPlayer, so a trigger alone does not reach them.
  controller->AddState("Idle", AnimationClip::Create("Idle", 1, true))
      .AddState("Run", AnimationClip::Create("Run", 0.6f, true))
      .AddState("Hurt", AnimationClip::Create("Hurt", 0.4f))
      .AddState("RunToEat", AnimationClip::Create("RunToEat", 0.6f, true))
      .AddState("EatPlayer", AnimationClip::Create("EatPlayer", 1))
      .AddTrigger("IDLE")
      .AddTrigger("Run")
      .AddTrigger("SpeedUp")
      .AddTrigger("Damage")
      .AddTrigger("Spawn")
      .AddInt("Health")
      .AddFloat("RunAnimationSpeed", 1);
  // Run, Spawn and SpeedUp are separate triggers that lead to the same Run state.
  controller->AddTriggerTransition("", "Run", "Run");
  controller->AddTriggerTransition("", "Run", "Spawn");
  controller->AddTriggerTransition("", "Run", "SpeedUp");
  controller->AddTriggerTransition("", "Idle", "IDLE");
  controller->AddTriggerTransition("", "Hurt", "Damage");
  // Hurt has no trigger of its own to leave by: when its 0.4 second clip has played out, the
  // character goes back to Run.
  controller->AddExitTransition("Hurt", "Run");
  return controller;
}

// The two crate states have neither triggers nor transitions between them, so a change has to name
// the state or clip it wants.
AnimatorControllerPtr CrateController() {
  auto controller = AnimatorController::Create("Crate");
  controller->AddState("Whole", AnimationClip::Create("NonDestroyed", 1, true))
      .AddState("Destroyed", AnimationClip::Create("Destroyed", 0.5f));
  return controller;
}

// Shared by every copy of a kind, so that building the track makes each look once.
struct Looks {
  // Built once by these initialisers and then handed to each crate and critter as a pointer. A
  // change to one of these controllers therefore shows on every copy that uses it.
  AnimatorControllerPtr crate = CrateController();
  AnimatorControllerPtr critter = CharacterController("Critter");
  AnimationClipPtr crateWhole = AnimationClip::Create("CrateWhole", 1, true);
  AnimationClipPtr crateBroken = AnimationClip::Create("CrateBroken", 0.5f);
};

// Centre height for an item that should stand on the lane: half its height above the surface. In
// the middle of a hill an item 1.2 tall gets 0.75 * kHillHeight + 0.6.
float ItemY(float z, bool hill, float halfHeight) { return LaneHeight(z, hill) + halfHeight; }

// The look of a pickup; a clay piece's bobs and spins. The trigger stays put, so no collider moves every frame.
void AddLook(GameObject& item, float size, bool bobbing) {
  // The mesh sits on a child so that DINO_Bounce moves the child alone, while the item's root,
  // which carries the trigger, keeps its place.
  GameObject& look = Child(item, "Look");
  Mesh(look, Vector3::one() * size);
  if (bobbing) look.AddComponent<DINO_Bounce>().localUpPosition = {0, 0.3f, 0};
}

// A clay piece worth `points`: it goes when taken and pays its points.
GameObject& AddClay(GameObject& parent, Vector3 at, int points, float size) {
  // The amount only picks the name here; both sizes carry the same tag and work alike. The size
  // argument changes the look, not the trigger, which is kPickupSize for each pickup.
  GameObject& clay = Child(parent, points > v::kClayPoints ? "BigClay" : "Clay", at);
  clay.tag = n::kClayTag;
  AddLook(clay, size, true);
  DINO_Trigger& trigger = AddTrigger(clay, Vector3::one() * v::kPickupSize);
  auto& piece = clay.AddComponent<DINO_Clay>();
  // DINO_Clay and DINO_ScoreChanger listen to the same trigger, so one touch both takes the piece
  // and pays for it. Give them different triggers and a piece could vanish without paying.
  piece.interacion = trigger;
  piece.soundName = "clay";
  auto& score = clay.AddComponent<DINO_ScoreChanger>();
  score.interaction = trigger;
  score.amount = points;
  return clay;
}

// A pickup that restores one health. DINO_HealthChange gives the point and DINO_Clay handles the
// taking and the sound, both from the one trigger.
GameObject& AddHeart(GameObject& parent, Vector3 at) {
  GameObject& heart = Child(parent, "Heart", at);
  heart.tag = n::kHeartTag;
  AddLook(heart, 0.7f, false);
  DINO_Trigger& trigger = AddTrigger(heart, Vector3::one() * v::kPickupSize);
  auto& change = heart.AddComponent<DINO_HealthChange>();
  change.amount = 1;
  change.trigger = trigger;
  auto& piece = heart.AddComponent<DINO_Clay>();
  piece.interacion = trigger;
  piece.soundName = "heart";
  return heart;
}

// Built like the heart, with DINO_PlayerInvincible as the effect. The duration is set on the
// pickup itself, so each star could last a different time.
GameObject& AddInvincible(GameObject& parent, Vector3 at) {
  GameObject& star = Child(parent, "Invincible", at);
  star.tag = n::kInvincibleTag;
  AddLook(star, 0.8f, false);
  DINO_Trigger& trigger = AddTrigger(star, Vector3::one() * v::kPickupSize);
  auto& power = star.AddComponent<DINO_PlayerInvincible>();
  power.interactionTrigger = trigger;
  power.duration = v::kInvincibleSeconds;
  auto& piece = star.AddComponent<DINO_Clay>();
  piece.interacion = trigger;
  piece.soundName = "powerup";
  return star;
}

// A spot that holds four possible pickups at the same place, of which DINO_RandomClaypoint picks
// by chance.
void AddRandomClay(GameObject& parent, Vector3 at) {
  GameObject& spot = Child(parent, "RandomClay", at);
  auto& pick = spot.AddComponent<DINO_RandomClaypoint>();
  // The order must match kRandomClayChances, which is read by the same index below: clay, heart,
  // invincible, big clay. Swapping two entries here swaps their odds.
  GameObject* candidates[] = {&AddClay(spot, {}, v::kClayPoints, 0.6f), &AddHeart(spot, {}), &AddInvincible(spot, {}),
                              &AddClay(spot, {}, v::kBigClayPoints, 0.9f)};
  for (size_t i = 0; i < 4; ++i)
    pick.randomObjects.push_back({&candidates[i]->transform, v::kRandomClayChances[i], 0});
  // Called once the list is complete, since it works on the entries pushed above.
  pick.Validate();
}

// An obstacle that costs one health. It uses the same DINO_HealthChange as the heart, with the
// amount turned negative.
void AddRock(GameObject& parent, Vector3 at) {
  GameObject& rock = Child(parent, "Rock", at);
  rock.tag = n::kObstacleTag;
  rock.AddComponent<DINO_Obstacle>();
  DINO_Trigger& trigger = AddTrigger(rock, {v::kObstacleWidth, 1.2f, v::kObstacleDepth});
  auto& change = rock.AddComponent<DINO_HealthChange>();
  change.amount = -1;
  change.trigger = trigger;
  auto& skins = rock.AddComponent<DINO_SkinChanger>();
  // The three looks share the trigger's exact size, so whichever one DINO_SkinChanger shows, what
  // the player sees and what hurts are the same box.
  for (const char* look : {"RockRound", "RockSharp", "RockFlat"}) {
    GameObject& skin = Child(rock, look);
    Mesh(skin, {v::kObstacleWidth, 1.2f, v::kObstacleDepth});
    skins.skins.emplace_back(&skin.transform);
  }
}

// An obstacle like the rock that can also break: DINO_Destructable listens to the trigger that
// takes the health, so one hit does both.
void AddCrate(GameObject& parent, Vector3 at, const Looks& looks) {
  GameObject& crate = Child(parent, "Crate", at);
  crate.tag = n::kObstacleTag;
  crate.AddComponent<DINO_Obstacle>();
  DINO_Trigger& trigger = AddTrigger(crate, {v::kObstacleWidth, 1.2f, v::kObstacleDepth});
  auto& change = crate.AddComponent<DINO_HealthChange>();
  change.amount = -1;
  change.trigger = trigger;
  auto& breaks = crate.AddComponent<DINO_Destructable>();
  breaks.interaction = trigger;
  // Two looks for one crate: Whole is the origin that gets replaced and Broken carries the
  // animator for the destroyed variant. Both are children, so the root with its trigger belongs to
  // neither look.
  GameObject& whole = Child(crate, "Whole");
  Mesh(whole, {v::kObstacleWidth, 1.2f, v::kObstacleDepth});
  breaks.origin = &whole.transform;
  GameObject& broken = Child(crate, "Broken");
  // Awake with the scene (the crate hides it each time its chunk is placed), so showing it later wakes nothing.
  auto& animator = AddAnimator(broken, looks.crate);
  breaks.destroyedVariant = &animator;
  breaks.destroyed = looks.crateBroken;
  breaks.nonDestroyed = looks.crateWhole;
  // The burst hangs on the crate's root and not on Whole, so hiding Whole does not hide the
  // splinters with it.
  breaks.destrEff.emplace_back(&AddParticles(crate, "Splinters"));
}

// Something the runner collects and throws: the trigger takes it, and moveDuration sets how long
// its flight lasts.
void AddBone(GameObject& parent, Vector3 at) {
  GameObject& bone = Child(parent, "Bone", at);
  bone.tag = n::kBoneTag;
  Mesh(bone, {0.8f, 0.3f, 0.3f});
  auto& item = bone.AddComponent<DINO_Bone>();
  item.interacitonTrigger = AddTrigger(bone, Vector3::one() * v::kPickupSize);
  item.moveDuration = v::kBoneFlightSeconds;
}

// A creature that dashes across the track ahead of the runner once the runner reaches the first row.
void AddCritter(GameObject& content, const Looks& looks) {
  // The root stays still and only groups the parts. The body moves along the path, and path and
  // start trigger are its siblings, so neither is dragged along with it.
  GameObject& root = Child(content, "Critter");
  auto& mover = root.AddComponent<DINO_ObstacleMovingController>();
  GameObject& pathObj = Child(root, "CritterPath");
  auto& path = pathObj.AddComponent<BezierPath>();
  // The crossing lies 1.5 past the fourth row, so it runs behind that row's items and not through
  // them.
  const float z = v::kRowZ[3] + 1.5f;
  // The path runs from x -7 to x 7 with a slight S bend. The bends cancel out in the middle: at
  // half way x is 0 and z is exactly the crossing line. Height is 0 throughout, so the path is
  // that of a flat chunk.
  path.SetControlPoints({{-7, 0, z}, {-3, 0, z - 1}, {3, 0, z + 1}, {7, 0, z}});
  // Starts on the path's first point, so the body does not jump when the dash begins.
  GameObject& body = Child(root, "CritterBody", {-7, 0, z});
  Mesh(body, {0.6f, 0.6f, 1});
  auto& animator = AddAnimator(body, looks.critter);
  auto& anim = body.AddComponent<DINO_AnimatorController>();
  anim.animator = &animator;
  anim.isAnimationSpeedAdjust = true;
  anim.runAnimationSpeed = 1.5f;
  // As wide as all lanes together, so the runner sets it off from whichever lane it is in.
  GameObject& start = Child(root, "CritterStart", {0, 1, v::kRowZ[0]});
  mover.movePath = &path;
  mover.moveTransform = &body.transform;
  mover.characterAnimator = &anim;
  mover.startMovingTrigger = AddTrigger(start, {v::kLaneSpacing * v::kLaneCount, 3, 1});
  // This trigger is on the moving body and has the mesh's size, so the danger travels with the
  // critter.
  mover.deathTrigger = AddTrigger(body, {0.6f, 0.6f, 1});
  // Measured from the finished curve, so it must come after SetControlPoints. Because of the bend
  // it is more than the 14 units straight across.
  mover.lenght = path.Length();
  mover.speed = v::kCritterSpeed;
  // The run-up from the start trigger to the crossing line, measured along z. It uses the same two
  // row values that place the trigger and the path, so moving a row keeps all three in agreement.
  mover.distanceFromFirstPointToTrigger = z - v::kRowZ[0];
}

// Turns one pattern letter into an object at the lane's x and the row's z, set on the lane's
// surface. A letter without a case leaves the spot empty, so a mistyped letter goes by silently.
void AddCell(GameObject& content, char cell, int lane, float z, bool hill, const Looks& looks) {
  const float x = LaneX(lane);
  switch (cell) {
    // Obstacles are 1.2 tall, so a half height of 0.6 stands them on the ground. The pickups use
    // the same 0.6 to bring their centres level with the obstacles'.
    case 'X': AddRock(content, {x, ItemY(z, hill, 0.6f), z}); break;
    case 'D': AddCrate(content, {x, ItemY(z, hill, 0.6f), z}, looks); break;
    case 'c': AddClay(content, {x, ItemY(z, hill, 0.6f), z}, v::kClayPoints, 0.6f); break;
    case 'h': AddHeart(content, {x, ItemY(z, hill, 0.6f), z}); break;
    case 'r': AddRandomClay(content, {x, ItemY(z, hill, 0.6f), z}); break;
    case 'b': AddBone(content, {x, ItemY(z, hill, 0.6f), z}); break;
    default: break;
  }
}

// What sets one chunk apart from the next. The pattern is only pointed at, and is read while the
// chunk is being built.
struct ChunkPlan {
  std::string name;
  const v::ChunkPattern* pattern;  // null: an empty start chunk
  int settingId;
  bool pooled;
  Vector3 position;
};

// Chunks are root objects (a shallow tree keeps the per-step collider checks cheap).
DINO_Chunk& BuildChunk(Scene& scene, const ChunkPlan& plan, const Looks& looks) {
  // The root sits at the start of the chunk and its children run forward from z 0 to kChunkLength,
  // so placing the root places the whole chunk.
  GameObject& root = GameObject::Create(scene, plan.name);
  root.tag = n::kChunkTag;
  root.transform.SetPosition(plan.position);
  auto& chunk = root.AddComponent<DINO_Chunk>();
  chunk.SettingID = plan.settingId;
  // Pooled chunks switch themselves off when they start up and wait to be placed; the start chunks
  // are in use from the beginning.
  chunk.isDisableOnInit = plan.pooled;
  const bool hill = plan.pattern && plan.pattern->hill;
  float total = 0;
  for (int lane = 0; lane < v::kLaneCount; ++lane) {
    auto& path = Child(root, "Lane" + std::to_string(lane)).AddComponent<BezierPath>();
    path.SetControlPoints(LanePoints(LaneX(lane), hill));
    // The place in this list is the lane number that GetPath takes, so the paths have to be added
    // in lane order.
    chunk.pathes.emplace_back(&path);
    total += path.Length();
  }
  // The length along the curve, not along z. The lanes are the same curve shifted sideways, so the
  // average is the length of each; on a hill it comes out longer than kChunkLength.
  chunk.length = total / v::kLaneCount;
  // Uses the z length and not the curve length above: the next chunk has to join where the ground
  // ends.
  chunk.nextSpawnPoint = &Child(root, "NextSpawnPoint", {0, 0, v::kChunkLength}).transform;
  // The triggers are part of the content: a chunk off the track has none in the world.
  GameObject& content = Child(root, n::kChunkContent);
  chunk.content = &content.transform;
  // One lane wider than the track and 6 high around y 1, from -2 to 4, so a runner at the edge or
  // in the middle of a lane change still crosses it.
  chunk.SpawnNewChunkTrigger =
      &AddTrigger(Child(content, "SpawnTrigger", {0, 1, v::kSpawnTriggerZ}), {v::kLaneSpacing * (v::kLaneCount + 1), 6, 1});
  chunk.DespawnTrigger = &AddTrigger(Child(content, "DespawnTrigger", {0, 1, v::kDespawnTriggerZ}),
                                     {v::kLaneSpacing * (v::kLaneCount + 1), 6, 1});
  // Centred half a chunk ahead because the root is at the chunk's start, and 0.1 down because it
  // is 0.2 thick, which puts its top at y 0.
  Mesh(Child(content, "Ground"), {v::kLaneSpacing * v::kLaneCount + 2, 0.2f, v::kChunkLength},
          {0, -0.1f, v::kChunkLength / 2});
  // A start chunk ends here with lanes, triggers and ground, but nothing to hit or collect.
  if (!plan.pattern) return chunk;
  for (size_t row = 0; row < plan.pattern->rows.size(); ++row) {
    // The first letter goes to the highest lane index. With three lanes, "X.c" puts a rock in lane
    // 2 on the left, nothing in the middle and clay in lane 0 on the right. A row that is too
    // short leaves its right lanes empty, and extra letters are ignored. Each row also needs its
    // own entry in kRowZ.
    const std::string_view cells = plan.pattern->rows[row];
    // Written left to right as seen: the left lane is the last lane index.
    for (int i = 0; i < v::kLaneCount && i < static_cast<int>(cells.size()); ++i)
      AddCell(content, cells[static_cast<size_t>(i)], v::kLaneCount - 1 - i, v::kRowZ[row], hill, looks);
  }
  if (plan.pattern->critter) AddCritter(content, looks);
  return chunk;
}

// A prefab for texts that float up and fade. Neither the group nor the label takes pointer input,
// so a text passing over the restart button cannot swallow a tap.
Prefab FloatingText(const char* name) {
  return MakePrefab(name, [](GameObject& root) {
    root.AddComponent<CanvasGroup>().blocksRaycasts = false;
    Child(root, "Label").AddComponent<Text>().raycastTarget = false;
    auto& text = root.AddComponent<PopUpTextUI>();
    text.fadeDelay = v::kTextDelay;
    text.fadeTime = v::kTextFade;
  });
}

Sound MakeSound(const char* name, bool loop = false) {
  return scene_parts::NamedSound(name, loop ? 60.0f : 1.0f, loop);
}

// A text that lets pointer input through, with its first content already set.
Text& Label(GameObject& parent, const char* name, const char* text) {
  auto& label = Child(parent, name).AddComponent<Text>();
  label.SetText(text);
  label.raycastTarget = false;
  return label;
}

// A HUD picture; only the restart button takes pointer events.
Image& Picture(GameObject& obj) {
  auto& image = obj.AddComponent<Image>();
  image.raycastTarget = false;
  return image;
}

// A boss: hidden until its manager sends it; it chases the boss point from behind.
DINO_BossController& BuildBoss(Scene& scene, const char* name, Vector3 at) {
  // The root moves and the pivot below it turns. Body, face point and effects hang on the pivot,
  // so they turn together while the root's steering stays free of any rotation.
  GameObject& root = GameObject::Create(scene, name);
  root.transform.SetPosition(at);
  auto& boss = root.AddComponent<DINO_BossController>();
  auto& health = root.AddComponent<DINO_HealthSystem>();
  // Start and maximum are the same, so a boss begins at full health. The boss panel makes its
  // icons from the same constant, one for each point.
  health.startHealth = v::kBossHealth;
  health.maxHealth = v::kBossHealth;
  auto& movement = root.AddComponent<DINO_BossMovementController>();
  GameObject& pivot = Child(root, "Pivot");
  movement.localRotationPoint = &pivot.transform;
  movement.lerpSpeed = {v::kBossSteerSideways, v::kBossSteerUp, v::kBossSteerForward};
  GameObject& body = Child(pivot, "Body");
  Mesh(body, {2, 3, 4}, {0, 1.5f, 0});
  // Each boss gets its own controller, named after it, while the critters share one.
  auto& animator = AddAnimator(body, CharacterController(name));
  auto& anim = root.AddComponent<DINO_AnimatorController>();
  anim.animator = &animator;
  auto& effects = root.AddComponent<DINO_BossEffectController>();
  effects.onBoneHit = &AddParticles(pivot, "BoneHit");
  effects.bigDust = &AddParticles(pivot, "Dust");
  GameObject& look = Child(pivot, "InvEffect");
  // Half a unit larger than the body on each axis around the same centre, so it encloses the body
  // with a margin of 0.25 on each side.
  Mesh(look, {2.5f, 3.5f, 4.5f}, {0, 1.5f, 0});
  effects.invEffObj = &look.transform;
  boss.movementController = &movement;
  boss.dinoAnimator = &anim;
  boss.healthSystem = &health;
  boss.bossEffectController = &effects;
  // The body is 4 long around the pivot, so z 2 is its front, and a height of 2.5 is near the top
  // of its 3.
  boss.facePoint = &Child(pivot, "Face", {0, 2.5f, 2}).transform;
  boss.moveToPlayerSpeed = v::kBossMoveToPlayerSpeed;
  boss.waitBeforePlayerKilled = v::kBossBiteSeconds;
  boss.waitBeforeContinueRunning = v::kBossRestSeconds;
  return boss;
}

}  // namespace

// Fills an empty scene with the complete level. The order matters where a later part reads an
// earlier one: the lane points need the first chunk, the bosses the boss point, and the camera rig
// the runner's position.
void BuildDinoRunnerScene(Scene& scene) {
  LayerMask::SetLayerName(n::kPlayerLayer, n::kPlayerLayerName);
  // Needed only during the build: the components made from it receive copies of its pointers.
  const Looks looks;

  // Services that must have started before the hub: sounds, floating texts, swipes.
  auto& audio = GameObject::Create(scene, "AudioManager").AddComponent<AudioManager>();
  audio.ambientSounds.push_back(MakeSound(DINO_SceeneController::kAmbient, true));
  // Sounds are found by name, so each name played elsewhere has to be registered here. Most come
  // from constants of the class that plays them; the last three repeat the literal soundName
  // values in AddClay, AddHeart and AddInvincible and must be changed together with those.
  for (const char* name : {DINO_SceeneController::kSwipeSound, DINO_PlayerEffectController::kPlayerDie,
                           DINO_PlayerEffectController::kPlayerDamage, DINO_PlayerEffectController::kInvObstacleDestruction,
                           DINO_BossController::kBossHit, DINO_BossController::kBossEatPlayer, DINO_BossController::kBossDie,
                           DINO_BossController::kBossSpawn, DINO_Bone::kThrowBone, DINO_TutorialController::kVolcanoExplode,
                           "clay", "heart", "powerup"})
    audio.sounds.push_back(MakeSound(name));
  // Each prefab is used twice: here to fill its pool and later as the runner's text effect. Both
  // uses must refer to the same prefab for the pooled copies to be the ones shown.
  const Prefab scoreText = FloatingText("ScoreText");
  const Prefab hpText = FloatingText("HPText");
  auto& pools = GameObject::Create(scene, "Pools").AddComponent<PoolGenerator>();
  pools.pools = {{"ScoreText", scoreText, v::kScoreTexts}, {"HPText", hpText, v::kHealthTexts}};
  GameObject::Create(scene, "SwipeSystem").AddComponent<SwipeSystem>();

  // The match controller.
  GameObject& controllerObj = GameObject::Create(scene, "GameController");
  controllerObj.AddComponent<DINO_SdkGameController>();
  controllerObj.AddComponent<DINO_UIController>();

  // The hub and its managers.
  GameObject& hubObj = GameObject::Create(scene, "SceneController");
  auto& hub = hubObj.AddComponent<DINO_SceeneController>();
  hub.levelEndOffcet = v::kLevelEndSeconds;
  hub.KillIfPause = v::kKillIfPause;
  // Combines each direction that has a sideways part, diagonals included. Straight up and down are
  // left out because they do not change lanes.
  hub.soundSwipeDirection = static_cast<SwipeDirection>(
      static_cast<int>(SwipeDirection::Left) | static_cast<int>(SwipeDirection::Right) |
      static_cast<int>(SwipeDirection::UpLeft) | static_cast<int>(SwipeDirection::UpRight) |
      static_cast<int>(SwipeDirection::DownLeft) | static_cast<int>(SwipeDirection::DownRight));
  auto& clock = Child(hubObj, "TimeManager").AddComponent<DINO_TimeManager>();
  auto& difficulty = Child(hubObj, "DifficultyController").AddComponent<DINO_DifficultyController>();
  // Removes whatever steps the component starts with, so the curve is made up of kDifficulty
  // alone.
  difficulty.dificultyStates.clear();
  for (const v::Step& s : v::kDifficulty) difficulty.dificultyStates.push_back({s.time, s.scale});
  auto& power = Child(hubObj, "PowerUpController").AddComponent<DINO_PowerUpController>();
  auto& score = Child(hubObj, "ScoreSystem").AddComponent<DINO_ScoreSystem>();
  score.scoreMuliplier = v::kScorePerSecond;
  auto& chunks = Child(hubObj, "ChunkManager").AddComponent<DINO_ChunkManager>();
  auto& generator = Child(hubObj, "LevelGenerator").AddComponent<DINO_LevelGenerator>();
  // The same constant drives the loop that fills chunkSettingPool, so the count and the list
  // cannot drift apart.
  generator.includedChunkSeetingsCount = v::kSettings;
  generator.moveDownTime = v::kSinkSeconds;
  generator.yPosition = v::kSinkHeight;
  generator.pointsToTransition = v::kPointsToTransition;
  auto& bossManager = Child(hubObj, "BossManager").AddComponent<DINO_BossManager>();
  bossManager.minMaxWaitForBoss = {v::kBossMinWait, v::kBossMaxWait};
  bossManager.timeToEatPlayer = v::kTimeToEatPlayer;
  bossManager.onBossDiePoints = v::kBossBonus;
  auto& points = Child(hubObj, "TargetPointController").AddComponent<DINO_TargetPointController>();
  points.speed = v::kPointSpeed;
  auto& lavaController = Child(hubObj, "LavaController").AddComponent<DINO_LavaController>();
  auto& tutorial = Child(hubObj, "TutorialController").AddComponent<DINO_TutorialController>();

  // The track: start chunks end to end from z 0, then the settings' pools and transitions waiting below.
  for (int i = 0; i < v::kStartChunks; ++i) {
    // A null pattern makes the chunk empty, -1 ties it to no setting, and false keeps it active
    // from the start. Chunk 2, for example, begins at 2 * kChunkLength, exactly where chunk 1
    // ends.
    DINO_Chunk& start = BuildChunk(scene, {"StartChunk" + std::to_string(i), nullptr, -1, false,
                                           {0, 0, v::kChunkLength * static_cast<float>(i)}},
                                   looks);
    // Added from near to far: the front entry is the chunk at z 0, which the points below are
    // measured on.
    chunks.chunks.emplace_back(&start);
  }
  // A new setting needs its patterns listed here as well as a higher kSettings. A slot left out
  // would hold a null pointer, which the loop below dereferences.
  const std::array<const std::array<v::ChunkPattern, 5>*, v::kSettings> settings{&v::kJunglePatterns,
                                                                                  &v::kDesertPatterns};
  // Where the next waiting chunk is parked. Each step is two chunk lengths, which leaves a full
  // chunk of space between neighbours. The count runs on across settings, so the second setting
  // begins at 2 * (kChunksPerSetting + 1) * kChunkLength, past the first one's pool and
  // transition.
  float poolZ = 0;
  for (int s = 0; s < v::kSettings; ++s) {
    ChunkSetting setting;
    // Matches the order in which the side borders are added to the camera rig further down.
    setting.borderIndex = s;
    const auto& patterns = *settings[static_cast<size_t>(s)];
    for (int i = 0; i < v::kChunksPerSetting; ++i) {
      // Starts over when the patterns run out: with five of them, chunk 6 uses pattern 1 again.
      const auto& pattern = patterns[static_cast<size_t>(i) % patterns.size()];
      DINO_Chunk& chunk = BuildChunk(scene, {"Chunk" + std::to_string(s) + "_" + std::to_string(i), &pattern, s, true,
                                             {0, v::kPoolDepth, poolZ}},
                                     looks);
      poolZ += v::kChunkLength * 2;
      setting.chunkPool.emplace_back(&chunk);
    }
    // Kept outside chunkPool, so it cannot be drawn as an ordinary chunk of its setting.
    setting.transitionChunk =
        &BuildChunk(scene, {"Transition" + std::to_string(s), &v::kTransitionPattern, s, true, {0, v::kPoolDepth, poolZ}},
                    looks);
    poolZ += v::kChunkLength * 2;
    // Moved in only when complete; the local must not be used after this.
    generator.chunkSettingPool.push_back(std::move(setting));
  }

  // The runner.
  GameObject& runner = GameObject::Create(scene, n::kRunner);
  runner.tag = n::kPlayerTag;
  runner.layer = n::kPlayerLayer;
  runner.transform.SetPosition({0, 0, v::kRunnerIntroZ});
  auto& body = runner.AddComponent<Rigidbody>();
  // Kinematic and without gravity, so the movement controller decides where the runner is and no
  // force works against it.
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& box = runner.AddComponent<BoxCollider>();
  box.SetSize({v::kRunnerWidth, v::kRunnerHeight, v::kRunnerDepth});
  // Raised by half the height, which puts the runner's origin at its feet, level with the lane
  // path.
  box.SetCenter({0, v::kRunnerHeight / 2, 0});
  auto& player = runner.AddComponent<DINO_PlayerController>();
  auto& movement = runner.AddComponent<DINO_PlayerMovementController>();
  auto& health = runner.AddComponent<DINO_HealthSystem>();
  health.startHealth = v::kStartHealth;
  health.maxHealth = v::kMaxHealth;
  auto& runnerAnim = runner.AddComponent<DINO_AnimatorController>();
  auto& effects = runner.AddComponent<DINO_PlayerEffectController>();
  // As with the bosses, the root travels and the pivot turns. Content and glow are siblings under
  // it, so the effects can scale or hide one without touching the other.
  GameObject& pivot = Child(runner, "Pivot");
  GameObject& look = Child(pivot, "Content");
  Mesh(look, {v::kRunnerWidth, v::kRunnerHeight, v::kRunnerDepth}, {0, v::kRunnerHeight / 2, 0});
  // Set up without AddAnimator, because the runner does not come and go with a chunk as those
  // objects do.
  auto& runnerAnimator = look.AddComponent<Animator>();
  runnerAnimator.SetController(CharacterController("Dino"));
  runnerAnim.animator = &runnerAnimator;
  GameObject& glow = Child(pivot, n::kInvincibleLook);
  Mesh(glow, {1.4f, 2, 1.4f}, {0, 1, 0});
  movement.localRotationPoint = &pivot.transform;
  movement.lerpSpeed = {v::kSteerSideways, v::kSteerUp, v::kSteerForward};
  movement.rotationLerp = v::kTurnStrength;
  movement.minDitanceToTargetRotation = v::kFaceThePointWithin;
  effects.onDamageEffect = &AddParticles(runner, "DamageFX");
  effects.onHealEffect = &AddParticles(runner, "HealFX");
  effects.onInvEffect = &AddParticles(runner, "InvFX");
  effects.content = &look.transform;
  effects.invEffectObj = &glow.transform;
  effects.scaleStrenght = v::kPickupGrowth;
  effects.scaleDuraiton = v::kGrowSeconds;
  effects.scoreTextEffect = scoreText;
  effects.HPTextEffect = hpText;
  effects.spawmPoint = &Child(runner, "TextPoint", {0, 2.5f, 0}).transform;
  player.movementController = &movement;
  player.healthSystem = &health;
  player.animatorController = &runnerAnim;
  // Negative z puts it behind the runner, which is where a boss ends up for its meal.
  player.bossParent = &Child(runner, "BossParent", {0, 0, -v::kBossMealBehind}).transform;
  player.playerEffectController = &effects;

  // Lane points, one per health value, and the boss's point behind them: root objects, placed every frame.
  const DINO_Chunk& first = *chunks.chunks.front().Get();
  // The diagonals count as well, so a slanted swipe still changes lanes.
  const SwipeDirection left = static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Left) |
                                                          static_cast<int>(SwipeDirection::UpLeft) |
                                                          static_cast<int>(SwipeDirection::DownLeft));
  const SwipeDirection right = static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) |
                                                           static_cast<int>(SwipeDirection::UpRight) |
                                                           static_cast<int>(SwipeDirection::DownRight));
  for (int i = 0; i < v::kMaxHealth; ++i) {
    auto& point = GameObject::Create(scene, "LanePoint" + std::to_string(i)).AddComponent<DINO_TargetPointMoveController>();
    // Each further point lies a fixed fraction further along the chunk, so more health means a
    // place further ahead and a hit drops the runner back towards the boss. Health h belongs to
    // index h - 1.
    point.firstChunkMovePosition = v::kFirstPointFraction + v::kPointSpacingFraction * static_cast<float>(i);
    point.leftSwipeDirection = left;
    point.rightSwipeDirection = right;
    point.chunkIndex = 0;
    points.targetPoints.emplace_back(&point);
  }
  auto& bossPoint = GameObject::Create(scene, "BossPoint").AddComponent<DINO_NonControllableTargetMovePoint>();
  bossPoint.firstChunkMovePosition = v::kBossPointFraction;
  bossPoint.bossPathIndex = v::kBossLane;
  // Like the lane points, it begins on the first chunk in the list.
  bossPoint.chunkIndex = 0;
  // Placed at once and not left to the first frame, because the bosses take their starting
  // position from it a few lines below.
  bossPoint.transform.SetPosition(first.GetPath(v::kBossLane)->GetPointAtFraction(v::kBossPointFraction));
  points.bossMovePoint = &bossPoint;

  // Bosses.
  const Vector3 bossStart = bossPoint.transform.Position();
  // Both bosses wait at the same spot.
  bossManager.bosses.emplace_back(&BuildBoss(scene, "BossRex", bossStart));
  bossManager.bosses.emplace_back(&BuildBoss(scene, "BossRaptor", bossStart));

  // The intro set: the volcano behind the start and the lava under it.
  GameObject& volcano = GameObject::Create(scene, "Volcano");
  volcano.transform.SetPosition({0, 0, v::kVolcanoZ});
  Mesh(volcano, {10, 8, 6}, {0, 4, 0});
  GameObject& lava = GameObject::Create(scene, "Lava");
  lava.transform.SetPosition({0, -0.2f, v::kLavaStartZ});
  auto& lavaMoving = lava.AddComponent<DINO_LavaMoving>();
  // Negative z keeps the lava behind the boss point it follows.
  lavaMoving.offcet = {0, 0, -v::kLavaBehindBossPoint};
  auto& surface = lava.AddComponent<SkinnedMeshRenderer>();
  surface.localBounds = Bounds({0, 0, -10}, {12, 0.5f, 20});
  surface.SetBlendShapes({"Swell"});
  auto& swell = lava.AddComponent<DINO_LavaAnimationEffect>();
  swell.duration = v::kLavaSwellSeconds;
  swell.meshRenderer = &surface;
  // Index 0 is "Swell", the only shape named above.
  swell.blendShapeIndex = 0;
  // Rises to 1 at the middle and returns to 0, so the surface ends as it began and a repeat shows
  // no jump.
  swell.effectCurve = AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}});
  lavaController.lavaMoving = &lavaMoving;
  lavaController.animationEffect = &swell;
  GameObject& lavaTarget = GameObject::Create(scene, "LavaIntroTarget");
  // The same height as the lava's own start, so the intro slides it along level.
  lavaTarget.transform.SetPosition({0, -0.2f, v::kLavaIntroZ});
  GameObject& runnerTarget = GameObject::Create(scene, "RunnerIntroTarget");
  // Lane 1 is the middle one, and kStartHealth - 1 is the index of the lane point for the starting
  // health. With a start health of 3 this is the place of point 2, so the intro leaves the runner
  // where play takes over.
  runnerTarget.transform.SetPosition(
      first.GetPath(1)->GetPointAtFraction(v::kFirstPointFraction + v::kPointSpacingFraction * (v::kStartHealth - 1)));
  tutorial.lava = &lava.transform;
  tutorial.lavaTargerPoint = &lavaTarget.transform;
  tutorial.lavaMoveOffcet = v::kLavaMoveDelay;
  tutorial.lavaMoveDuraiont = v::kLavaMoveSeconds;
  tutorial.player = &runner.transform;
  tutorial.playerTargetPoint = &runnerTarget.transform;
  tutorial.playerMoveOffcet = v::kRunnerMoveDelay;
  tutorial.playerMoveDuraiont = v::kRunnerMoveSeconds;
  tutorial.playerReactionOffcet = v::kRunnerReactionDelay;
  tutorial.Vulkan = &volcano.transform;
  // The same amount on each axis, so the volcano swells evenly.
  tutorial.punchStrength = Vector3::one() * v::kVolcanoPulse;
  tutorial.scaleDuraiton = v::kVolcanoPulseSeconds;
  tutorial.eraptionParticle = &AddParticles(volcano, "Eruption");
  tutorial.startGameOffcet = v::kStartGameDelay;

  // The camera follows the runner from behind and above; the side borders travel with it.
  GameObject& rig = GameObject::Create(scene, "CameraRig");
  // Starts on the runner, so the camera's local offset is its true distance from the first frame
  // and the view does not have to catch up.
  rig.transform.SetPosition(runner.transform.Position());
  auto& follow = rig.AddComponent<DINO_CameraController>();
  // The rig does the following and the camera keeps a fixed place inside it: raised, set back and
  // pitched.
  GameObject& cameraObj = Child(rig, "Main Camera", {0, v::kCameraUp, -v::kCameraBack});
  cameraObj.transform.SetLocalRotation(Quaternion::Euler(v::kCameraPitch, 0, 0));
  Camera& camera = scene_parts::MainCamera(cameraObj);
  camera.farClipPlane = v::kCameraFar;
  follow.mainCamera = &cameraObj.transform;
  follow.followLerpStrenght = v::kCameraFollow;
  // Runs the follow in the late update, after the frame's ordinary updates, so the camera does not
  // trail a step behind the runner. Relay and follower share one object, so the listener lives as
  // long as the event that calls it.
  rig.AddComponent<LateUpdateRelay>().OnLateUpdate.Add<&DINO_CameraController::DoUpdate>(&follow);
  auto& borders = rig.AddComponent<DINO_BorderMover>();
  // The two resting heights for the borders: in view at the rig's own level, and 6 units below it.
  GameObject& up = Child(rig, "BorderUp");
  GameObject& down = Child(rig, "BorderDown", {0, -6, 0});
  borders.upPoint = &up.transform;
  borders.downPoint = &down.transform;
  // Border 0 starts up and the rest start down, in line with the first setting. The index has to
  // equal the borderIndex given to that setting.
  for (int s = 0; s < v::kSettings; ++s) {
    GameObject& border = Child(rig, "Border" + std::to_string(s), s == 0 ? up.transform.LocalPosition()
                                                                         : down.transform.LocalPosition());
    Mesh(border, {12, 2, 40}, {0, 1, 10});
    borders.borders.emplace_back(&border.transform);
  }

  // The HUD.
  GameObject& canvasObj = GameObject::Create(scene, n::kCanvas);
  canvasObj.AddComponent<Canvas>();
  auto& menu = canvasObj.AddComponent<DINO_MenuUI>();
  GameObject& scorePanel = Child(canvasObj, "ScorePanel", {0, 860, 0});
  auto& scoreUI = scorePanel.AddComponent<DINO_ScoreUI>();
  // Names and scores start as placeholders, and the score UI writes into them through these
  // references.
  scoreUI.playerNameText = &Label(scorePanel, n::kPlayerName, "");
  scoreUI.enemieNameText = &Label(scorePanel, n::kEnemyName, "");
  scoreUI.playerScore = &Label(scorePanel, n::kPlayerScore, "0");
  scoreUI.enemieScore = &Label(scorePanel, n::kEnemyScore, "0");
  scoreUI.clampEnemieScore = v::kClampEnemieScore;
  GameObject& hpPanel = Child(canvasObj, n::kPlayerHP, {-380, 760, 0});
  auto& hpUI = hpPanel.AddComponent<DINO_PlayerHPUI>();
  // One icon for each point of maximum health, 60 apart, in the order the UI will count them.
  for (int i = 0; i < v::kMaxHealth; ++i)
    hpUI.HPEn.emplace_back(&Child(hpPanel, "HP" + std::to_string(i), {60.0f * static_cast<float>(i), 0, 0}).transform);
  for (auto& icon : hpUI.HPEn) Picture(icon->gameObject);
  GameObject& bossPanel = Child(canvasObj, n::kBossHP, {0, 640, 0});
  auto& bossUI = bossPanel.AddComponent<DINO_BossHPUI>();
  GameObject& bossContent = Child(bossPanel, n::kBossPanel);
  bossUI.contentUI = &bossContent.transform;
  // A sibling of the content and not its child, so it stays put as a target when the content
  // moves.
  bossUI.noBossPosition = &Child(bossPanel, "NoBossPosition", {0, 500, 0}).transform;
  for (int i = 0; i < v::kBossHealth; ++i) {
    // Icons stand at -100, -50, 0 and so on, which centres the row when there are five.
    GameObject& icon = Child(bossContent, "BossHP" + std::to_string(i), {50.0f * static_cast<float>(i) - 100, 0, 0});
    Picture(icon);
    bossUI.HPEn.emplace_back(&icon.transform);
  }
  bossUI.waitBeforeDisable = v::kBossPanelLinger;
  // Belongs to the boss content, so it moves and hides together with the health icons.
  GameObject& timerObj = Child(bossContent, "Timer", {0, -60, 0});
  auto& timer = timerObj.AddComponent<DINO_TimerUI>();
  auto& fill = Picture(timerObj);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  timer.fillImage = &fill;
  // Given from 1 to 0, so the bar runs from full to empty.
  timer.minMaxProgress = {1, 0};
  auto& prompts = Child(canvasObj, "TutorialUI").AddComponent<DINO_TutorialUI>();
  GameObject& touch = Child(prompts.gameObject, n::kTouchToStart);
  auto& touchGroup = touch.AddComponent<CanvasGroup>();
  // Both prompts start active but fully transparent, ready for the tutorial UI to fade them in
  // through their groups.
  touchGroup.alpha = 0;
  Label(touch, "TouchText", "Touch to start");
  auto& about = Picture(Child(touch, "About"));
  // Has its own alpha on top of the group's, so it stays unseen until both have been raised.
  about.color.a = 0;
  GameObject& swipe = Child(prompts.gameObject, n::kSwipeToMove);
  auto& swipeGroup = swipe.AddComponent<CanvasGroup>();
  swipeGroup.alpha = 0;
  Label(swipe, "SwipeText", "Swipe to move");
  prompts.tochToStartCG = &touchGroup;
  prompts.swipeToMoveCG = &swipeGroup;
  prompts.AboutImage = &about;
  GameObject& powerIcon = Child(canvasObj, n::kPowerIcon, {380, 760, 0});
  Picture(powerIcon);
  // Hidden until a power-up needs it; the menu reaches it through powerUpIcon.
  powerIcon.SetActive(false);
  GameObject& restart = Child(canvasObj, "Restart", {0, -600, 0});
  // Added directly and not through Picture, which would turn off the pointer input that the button
  // depends on.
  restart.AddComponent<Image>();
  auto& restartButton = restart.AddComponent<Button>();
  auto& restartGame = restart.AddComponent<RestartGame>();
  // The same button that RestartGame would find on its own object, so its fallback in Awake leads
  // to the same result.
  restartGame.restartButton = &restartButton;
  // Restarting loads this same scene again. A negative build index cannot be loaded, so scene 0
  // takes its place.
  restartGame.sceneIndex = scene.BuildIndex() >= 0 ? scene.BuildIndex() : 0;
  menu.scoreUI = &scoreUI;
  menu.bossHPUI = &bossUI;
  menu.timerUI = &timer;
  menu.tutorialUI = &prompts;
  menu.playerHPUI = &hpUI;
  menu.powerUpIcon = &powerIcon.transform;

  // The hub's references.
  hub.chunkManager = &chunks;
  // The managers reach one another through the hub, so a new manager needs its reference added
  // here as well as its object above.
  hub.levelGenerator = &generator;
  hub.playerController = &player;
  hub.cameraController = &follow;
  hub.targetPointController = &points;
  hub.bossManager = &bossManager;
  hub.menuUI = &menu;
  hub.lavaController = &lavaController;
  hub.scoreSystem = &score;
  hub.timeManager = &clock;
  hub.difficultyController = &difficulty;
  hub.borderMover = &borders;
  hub.tutorialController = &tutorial;
  hub.powerUpController = &power;
}
