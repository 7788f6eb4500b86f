/*
 * Turns short tables of hazard rows into the objects of the runner's track and registers them with
 * the chunk manager. BuildTrack walks the layout tables, BuildChunk makes one chunk from one
 * layout, and the hazard and pickup builders fill its rows. The manager first receives the start
 * chunks, placed in view and active, then one pool per biome holding inactive parked chunks, a
 * transition chunk and a background. A biome's number is its index in the tables, and it also
 * picks the sprite names and the transition chunk, so those tables must keep the same order.
 * LayoutFault only reads a layout and builds nothing.
 */
#include "games/wall_runner/scene_chunks.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_attack_enemy.h"
#include "games/wall_runner/plov_attack_enemy_additional_projectile.h"
#include "games/wall_runner/plov_chunk.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_enemy_stay.h"
#include "games/wall_runner/plov_movable_enemy.h"
#include "games/wall_runner/plov_parallax.h"
#include "games/wall_runner/plov_parallax_object.h"
#include "games/wall_runner/plov_projectile.h"
#include "games/wall_runner/plov_projectile_bounce.h"
#include "games/wall_runner/plov_red_gem.h"
#include "games/wall_runner/plov_shield_bonus.h"
#include "games/wall_runner/plov_trigger.h"
#include "games/wall_runner/scene_names.h"
#include "games/wall_runner/scene_parts.h"
#include "games/wall_runner/scene_values.h"
#include "toolkit/scene_parts.h"

using namespace engine;
using namespace wall_parts;
using scene_parts::AddSprite;
using scene_parts::Child;
namespace v = wall_scene;
namespace n = wall_names;

namespace wall_chunks {

namespace {

// An empty row. Its wall keeps the default -1, which has no effect because the row has neither
// hazard nor pickup.
constexpr Row Free{};
// In these row helpers the wall is the hazard's; the pickup lands on the opposite one. Spike(L, G)
// puts a spike at -kWallX and a gem at +kWallX.
constexpr Row Spike(int wall, Pickup p = Pickup::None) { return {Hazard::Spike, wall, p}; }
constexpr Row Thrower(int wall, Pickup p = Pickup::None) { return {Hazard::Thrower, wall, p}; }
constexpr Row Triple(int wall, Pickup p = Pickup::None) { return {Hazard::Triple, wall, p}; }
constexpr Row Smasher(int wall, Pickup p = Pickup::None) { return {Hazard::Smasher, wall, p}; }
constexpr Row Dropper(int wall, Pickup p = Pickup::None) { return {Hazard::Dropper, wall, p}; }
// The values are signs as well as names: BuildChunk multiplies them by kWallX to get a position,
// so they must stay -1 and +1.
constexpr int L = -1, R = 1;
constexpr Pickup G = Pickup::Gem, S = Pickup::Shield;

// A smasher does not count, since it is the one kind built with isCanDieFromRun set. A wall
// holding only smashers therefore fails LayoutFault.
bool Lethal(Hazard h) { return h != Hazard::None && h != Hazard::Smasher; }

// Built once on the first call and then shared by the animators of throwers, triples and smashers,
// so a change to its states reaches all of them.
AnimatorControllerPtr EnemyAnimations() {
  static const AnimatorControllerPtr controller = [] {
    // The attack trigger leads from Idle to Throw, and the exit transition leads back without
    // needing a second trigger.
    auto c = AnimatorController::Create("Monkey");
    c->AddState("Idle", AnimationClip::Create("MonkeyIdle", 1, true))
        .AddState("Throw", AnimationClip::Create("MonkeyThrow", 0.3f))
        .AddTrigger(std::string(Plov_AnimationListStatic::Animation_Attack))
        .AddTrigger(std::string(Plov_AnimationListStatic::Animation_EnemyIdle))
        .AddTrigger(std::string(Plov_AnimationListStatic::Animation_EnemyGetHit));
    c->AddTriggerTransition("Idle", "Throw", std::string(Plov_AnimationListStatic::Animation_Attack));
    c->AddExitTransition("Throw", "Idle");
    return c;
  }();
  return controller;
}

// A projectile of an enemy rooted at `owner`: its component on an object of its own (so it starts with its chunk),
// its drawn body beside the points it flies between.
Plov_Projectile& Rock(GameObject& owner, int index) {
  // The index only keeps the names apart within one enemy.
  auto& projectile = Child(owner, "Rock" + std::to_string(index)).AddComponent<Plov_Projectile>();
  GameObject& body = Child(owner, n::kRock);
  AddSprite(body, "rock", {v::kRockSize, v::kRockSize}, 2);
  projectile.trigger = &AddTrigger(body, {v::kRockSize, v::kRockSize});
  AddMovingBody(body);
  projectile.bodyProjectile = &body.transform;
  projectile.mover.moveObj = &body.transform;
  projectile.mover.param = {v::kRockSeconds, 0};
  return projectile;
}

// A rock that zigzags down its wall through points of its own, one leg after another.
Plov_SpawnProjectile ZigzagVolley(GameObject& owner, Transform& spawn, int& rocks, float wall) {
  auto& projectile = Child(owner, "Rock" + std::to_string(rocks++)).AddComponent<Plov_Projectile_Bounce>();
  GameObject& body = Child(owner, n::kRock);
  AddSprite(body, "rock", {v::kRockSize, v::kRockSize}, 2);
  projectile.trigger = &AddTrigger(body, {v::kRockSize, v::kRockSize});
  AddMovingBody(body);
  projectile.bodyProjectile = &body.transform;
  Plov_PointsMove& zigzag = projectile.pointsMover;
  zigzag.moveObj = &body.transform;
  // The path begins at the spawn point with a zero entry, so points and params stay paired one to
  // one: five of each once the legs are added.
  zigzag.movePoints.emplace_back(&spawn);
  zigzag.moveParams.push_back({0, 0});
  // Down its wall, swaying a little inward and back twice, in legs of equal time.
  const float inward = -wall * v::kExtraRockSideStep * 2;
  // With four legs, x goes inward, 0, inward, 0 while y reaches a quarter, half, three quarters
  // and all of kRockDrop. An even count is what ends the path back at x 0. The leg times add up to
  // kRockSeconds, the same figure a straight rock gets.
  const int legs = 4;
  for (int i = 1; i <= legs; ++i) {
    const float x = (i % 2 == 1) ? inward : 0;
    zigzag.movePoints.emplace_back(&Child(owner, "Zigzag", {x, -v::kRockDrop * static_cast<float>(i) / legs, 0}).transform);
    zigzag.moveParams.push_back({v::kRockSeconds / legs, 0});
  }
  Plov_SpawnProjectile set;
  set.spawnPoint = &spawn;
  set.projectile.emplace_back(&projectile);
  // The target is the last zigzag point itself, so the volley's end and the path's end cannot
  // drift apart.
  set.pointToFly.emplace_back(zigzag.movePoints.back());
  return set;
}

// A volley of one straight rock. The target lies kRockDrop below the enemy and `side` across from
// it, so 0 falls along the wall. The counter is taken by reference so that successive volleys of
// one enemy continue the numbering.
Plov_SpawnProjectile Volley(GameObject& owner, Transform& spawn, int& rocks, float side) {
  Plov_SpawnProjectile set;
  set.spawnPoint = &spawn;
  set.projectile.emplace_back(&Rock(owner, rocks++));
  set.pointToFly.emplace_back(&Child(owner, "Target", {side, -v::kRockDrop, 0}).transform);
  return set;
}

// Throwers, triples and smashers share body, animation and zones; they differ in component,
// picture and volleys. The owner object stays at the row's place and holds the zones and targets,
// while the drawn body is a child with its own trigger.
Plov_Enemy& BuildThrower(GameObject& root, Hazard kind, Vector3 at) {
  const bool smasher = kind == Hazard::Smasher;
  GameObject& owner = Child(root, smasher ? "Smasher" : (kind == Hazard::Triple ? "TripleThrower" : "Thrower"), at);
  // Both branches bind to the base type, which is why the triple's extra lists need a cast further
  // down.
  Plov_AttackEnemy& enemy = kind == Hazard::Triple ? owner.AddComponent<Plov_AttackEnemyAdditionalProjectile>()
                                                   : owner.AddComponent<Plov_AttackEnemy>();
  GameObject& body = Child(owner, smasher ? n::kSmasher : n::kThrower);
  AddSprite(body, smasher ? "monkey_soft" : "monkey", {v::kHazardSize, v::kHazardSize}, 1);
  enemy.triggerEnemy = &AddTrigger(body, {v::kHazardSize, v::kHazardSize});
  enemy.bodyEnemy.emplace_back(&body.transform);
  auto& animator = body.AddComponent<Animator>();
  animator.SetController(EnemyAnimations());
  auto& animations = owner.AddComponent<Plov_AnimatorController>();
  animations._animator = &animator;
  enemy.animatorScript = &animations;
  enemy.isCanDieFromRun = smasher;
  // Zones only a player on this wall crosses.
  enemy.triggerToShoot = &AddTrigger(Child(owner, "ShootZone", {0, v::kShootZoneY, 0}), {v::kWallZoneWidth, v::kTriggerBandHeight});
  enemy.triggerToPredictShoot =
      &AddTrigger(Child(owner, "PredictZone", {0, v::kPredictZoneY, 0}), {v::kWallZoneWidth, v::kTriggerBandHeight});
  // A smasher throws nothing, so its attack sets stay as constructed, though it has both zones.
  if (smasher) return enemy;
  Transform& spawn = Child(owner, "SpawnPoint").transform;
  // A thrower ends up with Rock0 for the attack and Rock1 for the predicted one; a triple goes on
  // to Rock4.
  int rocks = 0;
  enemy.attacks = Volley(owner, spawn, rocks, 0);
  enemy.predictAttacks = Volley(owner, spawn, rocks, 0);
  // The cast succeeds only for a triple. Its attack gains two rocks that spread to either side,
  // and its predicted attack gains one zigzag rock.
  if (auto* triple = dynamic_cast<Plov_AttackEnemyAdditionalProjectile*>(&enemy)) {
    triple->attacksAdditional.push_back(Volley(owner, spawn, rocks, -v::kExtraRockSideStep));
    triple->attacksAdditional.push_back(Volley(owner, spawn, rocks, v::kExtraRockSideStep));
    // The sign tells the zigzag which wall it is on: at x above 0 it passes 1, which makes the
    // inward step negative, toward the centre.
    triple->predictAttacksAdditional.push_back(ZigzagVolley(owner, spawn, rocks, at.x > 0 ? 1.0f : -1.0f));
  }
  return enemy;
}

Plov_Enemy& BuildSpike(GameObject& root, Vector3 at) {
  GameObject& owner = Child(root, "Spike", at);
  auto& spike = owner.AddComponent<Plov_EnemyStay>();
  GameObject& body = Child(owner, n::kSpike);
  AddSprite(body, "spike", {v::kHazardSize, v::kHazardSize}, 1);
  spike.trigger = &AddTrigger(body, {v::kHazardSize, v::kHazardSize});
  spike.bodyEnemy = &body.transform;
  // The other looks are children of the body and start inactive, so the plain spike is what shows
  // as built. They share the body's trigger, so a change of look does not change what the player
  // hits.
  for (const char* look : {"SpikeRock", "SpikeLog"}) {
    GameObject& alt = Child(body, look);
    AddSprite(alt, look, {v::kHazardSize, v::kHazardSize}, 1);
    alt.SetActive(false);
    spike.randomBody.emplace_back(&alt.transform);
  }
  auto& dust = Child(owner, "Dust").AddComponent<ParticleSystem>();
  // Neither waking nor the passing of time produces dust: it does not play on awake, does not loop
  // and has a zero rate.
  dust.main.playOnAwake = false;
  dust.main.loop = false;
  dust.main.duration = 0.3f;
  dust.main.startLifetime = 0.4f;
  dust.emission.rateOverTime = 0.0f;
  spike.destroyParticle = &dust;
  return spike;
}

Plov_Enemy& BuildDropper(GameObject& root, Vector3 at) {
  GameObject& owner = Child(root, "Dropper", at);
  auto& dropper = owner.AddComponent<Plov_MovableEnemy>();
  GameObject& body = Child(owner, n::kDropper);
  AddSprite(body, "monkey_drop", {v::kHazardSize, v::kHazardSize}, 1);
  dropper.trigger = &AddTrigger(body, {v::kHazardSize, v::kHazardSize});
  // The dropper slides apart from the track, so its body gets a moving body of its own, as the
  // rocks do.
  AddMovingBody(body);
  dropper.bodyEnemy = &body.transform;
  dropper.enemyMover.moveObj = &body.transform;
  // Both ends are children of the owner, so the slide travels along with the chunk and covers
  // kDropperDrop downward.
  dropper.enemyMover.points = {&Child(owner, "From").transform, &Child(owner, "To", {0, -v::kDropperDrop, 0}).transform};
  dropper.enemyMover.param = {v::kDropperSeconds, 0};
  // Shown while it waits: it only starts to slide.
  dropper.enemyMover.isEnableBeforeDelay = true;
  // Zones across the whole track, wherever the player is.
  const float toCentre = -at.x;
  // Positions here are relative to the dropper. On the right wall it stands at kWallX, so an
  // offset of -kWallX brings the zone back to the middle of the track.
  dropper.triggerToStartMove =
      &AddTrigger(Child(owner, "WakeZone", {toCentre, v::kDropperWakeY, 0}), {v::kTriggerBandWidth, v::kTriggerBandHeight});
  dropper.triggerToExitPlayer =
      &AddTrigger(Child(owner, "PassedZone", {toCentre, v::kDropperPassedY, 0}), {v::kTriggerBandWidth, v::kTriggerBandHeight});
  return dropper;
}

// Gems and shields differ in component and picture, but only shields are added to `shields`. The
// caller chooses that list and so decides whether the shield is offered.
Plov_Bonus& BuildPickup(GameObject& root, Pickup kind, Vector3 at, std::vector<Ref<Plov_ShieldBonus>>& shields) {
  const bool gem = kind == Pickup::Gem;
  GameObject& owner = Child(root, gem ? "Gem" : "Shield", at);
  GameObject& body = Child(owner, gem ? n::kGem : n::kShield);
  AddSprite(body, gem ? "red_gem" : "shield", {v::kPickupRadius * 2, v::kPickupRadius * 2}, 1);
  // The trigger sits on the drawn body: a hidden pickup cannot be taken.
  Plov_Trigger& trigger = AddTrigger(body, {v::kPickupRadius * 2, v::kPickupRadius * 2});
  if (gem) {
    auto& red = owner.AddComponent<Plov_RedGem>();
    red.trigger = &trigger;
    red.bodyBonus = &body.transform;
    return red;
  }
  auto& shield = owner.AddComponent<Plov_ShieldBonus>();
  shield.trigger = &trigger;
  shield.bodyBonus = &body.transform;
  shields.emplace_back(&shield);
  return shield;
}

// A trigger across the track's middle at height y above the chunk's bottom, so a player on either
// wall crosses it.
Plov_Trigger& Band(GameObject& root, const char* name, float y) {
  return AddTrigger(Child(root, name, {0, y, 0}), {v::kTriggerBandWidth, v::kTriggerBandHeight});
}

// A chunk's origin is the middle of its bottom edge: pictures are centred at half its height and
// the next chunk attaches at its full height. Keep that origin, because row heights, bands and the
// stacking in BuildTrack count from it.
Plov_Chunk& BuildChunk(GameObject& holder, const Layout& layout, int biome, bool transition, Vector3 at,
                       std::vector<Ref<Plov_ShieldBonus>>& shields) {
  GameObject& root = Child(holder, layout.name, at);
  auto& chunk = root.AddComponent<Plov_Chunk>();
  const std::string look = "biome" + std::to_string(biome);
  chunk.background = &AddSprite(Child(root, "Background", {0, v::kChunkHeight / 2, 2}), look + "_back",
                                {v::kViewHalfWidth * 2, v::kChunkHeight}, v::kChunkBackgroundOrder);
  // A wall is 0.5 wide and centred 0.25 inside the view's edge, so its outer side is flush with
  // that edge. With a half width of 3 it would span 2.5 to 3.
  for (int side : {L, R})
    AddSprite(Child(root, side < 0 ? "WallLeft" : "WallRight", {side * (v::kViewHalfWidth - 0.25f), v::kChunkHeight / 2, 1}),
              look + "_wall", {0.5f, v::kChunkHeight}, -1);
  chunk.nextSpawnPoint = &Child(root, "NextSpawnPoint", {0, v::kChunkHeight, 0}).transform;
  chunk.spawnTrigger = &Band(root, "SpawnTrigger", v::kSpawnTriggerY);
  chunk.despawnTrigger = &Band(root, "DespawnTrigger", v::kDespawnTriggerY);
  // Only transition chunks get this band, halfway up.
  if (transition) chunk.triggerToBack = &Band(root, "BackTrigger", v::kChunkHeight / 2);
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const Row& row = layout.rows[i];
    // Rows climb from the bottom: row 0 sits at kFirstRowY and row 2 at two spacings above it.
    const float y = v::kFirstRowY + v::kRowSpacing * static_cast<float>(i);
    // This hides the parameter of the same name: from here to the end of the loop body, `at` is
    // the row's place inside the chunk, not the chunk's own.
    const Vector3 at{row.wall * v::kWallX, y, 0};
    switch (row.hazard) {
      case Hazard::None: break;
      case Hazard::Spike: chunk.enemyList.emplace_back(&BuildSpike(root, at)); break;
      case Hazard::Thrower:
      case Hazard::Triple:
      case Hazard::Smasher: chunk.enemyList.emplace_back(&BuildThrower(root, row.hazard, at)); break;
      case Hazard::Dropper: chunk.enemyList.emplace_back(&BuildDropper(root, at)); break;
    }
    // The sign is flipped to reach the wall opposite the hazard. The check stands outside the
    // switch, so a pickup does not depend on the kind of hazard.
    if (row.pickup != Pickup::None)
      chunk.bonusList.emplace_back(&BuildPickup(root, row.pickup, {-row.wall * v::kWallX, y, 0}, shields));
  }
  return chunk;
}

// A biome's background: its picture, which moves back out when the biome ends, and two drifting layers.
Plov_Parallax& BuildParallax(Scene& scene, int biome) {
  GameObject& root = GameObject::Create(scene, "Parallax" + std::to_string(biome));
  root.transform.SetPosition({0, 0, 5});
  auto& parallax = root.AddComponent<Plov_Parallax>();
  const std::string look = "biome" + std::to_string(biome);
  GameObject& back = Child(root, "Backdrop", {0, 0, 1});
  AddSprite(back, look + "_backdrop", {v::kViewHalfWidth * 2, v::kCameraSize * 2}, v::kParallaxBackgroundOrder);
  auto& backMove = back.AddComponent<Plov_ParallaxObject>();
  backMove.isBack = true;
  backMove.body = &back.transform;
  // The end point lies a full view height plus 2 lower, enough for the backdrop, which is one view
  // tall, to leave the view.
  backMove.path = {&Child(root, "BackFrom").transform,
                   &Child(root, "BackTo", {0, -v::kCameraSize * 2 - 2, 1}).transform};
  parallax.background = &back.transform;
  for (int layer = 0; layer < 2; ++layer) {
    const float x = layer == 0 ? -1.2f : 1.2f;
    // A layer's mover sits on an object apart from the picture it moves, so hiding the picture
    // would not switch the mover off. The backdrop's mover sits on the backdrop itself.
    auto& drift = Child(root, "Layer" + std::to_string(layer)).AddComponent<Plov_ParallaxObject>();
    GameObject& body = Child(root, "LayerBody" + std::to_string(layer), {x, v::kCameraSize + 2, 0.5f});
    AddSprite(body, look + "_layer" + std::to_string(layer), {1.5f, 1.5f}, v::kParallaxBackgroundOrder + 1);
    drift.body = &body.transform;
    // Each layer starts and ends 2 beyond the view's edge, which hides its 1.5 picture at its
    // built size. The middle point is pulled toward the centre, from 1.2 to 0.72, so the path
    // bends inward.
    drift.path = {&Child(root, "From", {x, v::kCameraSize + 2, 0.5f}).transform,
                  &Child(root, "Mid", {x * 0.6f, 0, 0.5f}).transform,
                  &Child(root, "To", {x, -v::kCameraSize - 2, 0.5f}).transform};
    drift.pathType = layer == 0 ? PathType::CatmullRom : PathType::Linear;
    drift.isScale = layer == 1;
    parallax.backgroundObjects.emplace_back(&drift);
  }
  // Only the first biome's picture shows before its switch.
  if (biome != 0) back.SetActive(false);
  return parallax;
}

}  // namespace

const char* LayoutFault(const Layout& layout, bool start) {
  bool lethalLeft = false, lethalRight = false;
  for (size_t i = 0; i < layout.rows.size(); ++i) {
    const Row& row = layout.rows[i];
    // The conditional picks which flag to set. A bad wall such as 0 would count as right here, but
    // the wall check below still rejects the layout.
    if (Lethal(row.hazard)) (row.wall < 0 ? lethalLeft : lethalRight) = true;
    // Row i - 1 is the one below, since rows climb. A dropper in row 0 is refused outright because
    // its lower neighbour belongs to another chunk; testing that first also keeps the index in
    // range. Jungle2 passes: its dropper is row 3 and row 2 is free.
    if (row.hazard == Hazard::Dropper && (i == 0 || layout.rows[i - 1].hazard != Hazard::None))
      return "a dropper needs a free row below it";
    if (row.hazard != Hazard::None && row.wall != L && row.wall != R) return "a hazard stands on no wall";
  }
  // Start chunks are excused from this rule alone; the dropper and wall rules still hold for them.
  if (!start && !(lethalLeft && lethalRight)) return "each wall needs a hazard that kills";
  return "";
}

// The outer index is the biome number, and each layout lists its rows from the bottom up. The
// table is built on first use and returned by reference, so it lasts for the whole run.
const std::vector<std::vector<Layout>>& BiomeLayouts() {
  static const std::vector<std::vector<Layout>> biomes = {
      {
          {"Jungle1", {Spike(L, G), Thrower(R), Spike(L, G), Smasher(R)}},
          {"Jungle2", {Thrower(L, G), Spike(R, S), Free, Dropper(L)}},
          {"Jungle3", {Spike(R, G), Spike(L), Thrower(R, G), Spike(L, S)}},
          {"Jungle4", {Smasher(L), Spike(R, G), Triple(L), Spike(R, S)}},
      },
      {
          {"Temple1", {Triple(R, G), Spike(L), Free, Dropper(R, S)}},
          {"Temple2", {Spike(L, G), Spike(R), Spike(L, G), Thrower(R)}},
          {"Temple3", {Thrower(L), Free, Dropper(L, G), Spike(R)}},
          {"Temple4", {Spike(R, S), Triple(L, G), Spike(R), Smasher(L)}},
      },
      {
          {"Sky1", {Spike(L, G), Thrower(R, G), Spike(L), Triple(R, S)}},
          {"Sky2", {Thrower(R), Free, Dropper(R, G), Spike(L)}},
          {"Sky3", {Spike(R, G), Smasher(L), Spike(R), Thrower(L, S)}},
          {"Sky4", {Triple(L, G), Spike(R), Thrower(L, G), Spike(R)}},
      },
  };
  return biomes;
}

// One layout per biome, in the order of BiomeLayouts. BuildTrack indexes this list by biome
// without a bounds check, so a new biome needs an entry here too.
const std::vector<Layout>& TransitionLayouts() {
  static const std::vector<Layout> transitions = {
      {"JungleEnd", {Spike(L), Free, Spike(R, G), Thrower(L)}},
      {"TempleEnd", {Spike(R), Thrower(L), Free, Spike(R)}},
      {"SkyEnd", {Spike(R), Free, Thrower(L, G), Spike(R)}},
  };
  return transitions;
}

const std::vector<Layout>& StartLayouts() {
  // The first leaps are free; the second start chunk already holds a hazard on each wall.
  static const std::vector<Layout> starts = {
      {"Start0", {Free, Free, Free, Free}},
      {"Start1", {Free, Spike(R), Free, Thrower(L)}},
  };
  return starts;
}

GameObject& BuildTrack(Scene& scene, Plov_ChunkManager& manager, std::vector<Ref<Plov_ShieldBonus>>& shields) {
  GameObject& holder = GameObject::Create(scene, n::kChunks);
  // One body carries every chunk's triggers: moving the track moves one body.
  holder.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  // Off-track chunks wait above the view.
  const Vector3 parked{0, v::kChunkHeight * 6, 0};
  // Shield pickups of chunks placed from the start would show on the track at once: only pool chunks offer them.
  std::vector<Ref<Plov_ShieldBonus>> none;
  const auto& starts = StartLayouts();
  // The first chunk's bottom sits on the view's lower edge and each further one stands a chunk
  // height above, so the manager receives them from bottom to top. They use biome 0's pictures.
  for (size_t i = 0; i < starts.size(); ++i) {
    Plov_Chunk& chunk = BuildChunk(holder, starts[i], 0, false,
                                   {0, -v::kCameraSize + v::kChunkHeight * static_cast<float>(i), 0}, none);
    manager.startChunk.emplace_back(&chunk);
  }
  const auto& biomes = BiomeLayouts();
  const auto& transitions = TransitionLayouts();
  for (size_t b = 0; b < biomes.size(); ++b) {
    Plov_ChunkSettingPool pool;
    pool.chunkId = static_cast<int>(b);
    for (const Layout& layout : biomes[b]) {
      Plov_Chunk& chunk = BuildChunk(holder, layout, static_cast<int>(b), false, parked, shields);
      // Deactivated as soon as it is built. The pool keeps a reference, through which the chunk
      // can be found while inactive.
      chunk.gameObject.SetActive(false);
      pool.chunkPool.emplace_back(&chunk);
    }
    // Transition chunks stay out of chunkPool and have their own field. A shield in one of their
    // layouts would be built but not reach the caller's list.
    Plov_Chunk& end = BuildChunk(holder, transitions[b], static_cast<int>(b), true, parked, none);
    end.gameObject.SetActive(false);
    pool.transitionChunk = &end;
    // The background is created in the scene rather than under the holder, so moving the track
    // does not carry it along.
    pool.parallaxEffect = &BuildParallax(scene, static_cast<int>(b));
    manager.settingPool.push_back(std::move(pool));
  }
  return holder;
}

}  // namespace wall_chunks
