/*
 * Builds the arena scene in code. Small helpers make bodies, colliders, animator looks and prefab
 * templates; BuildArenaShooterScene then creates the objects and wires their components together
 * by pointer. The hub gathers the controllers, the hero and the screen, so that other components
 * can find them at run time. Order matters: some objects come early for the sake of their start or
 * quit callbacks, and the templates must exist before the waves, the hero's attack and the kill
 * list that use them.
 */
#include "games/arena_shooter/scene.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/arena_shooter/enemie_fps.h"
#include "games/arena_shooter/qex_bridge.h"
#include "games/arena_shooter/qex_camera_controller.h"
#include "games/arena_shooter/qex_character_damage_animation.h"
#include "games/arena_shooter/qex_character_damage_displayer.h"
#include "games/arena_shooter/qex_collectable.h"
#include "games/arena_shooter/qex_collectable_controller.h"
#include "games/arena_shooter/qex_enemy.h"
#include "games/arena_shooter/qex_enemy_spawner.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_game_over_controller.h"
#include "games/arena_shooter/qex_health_bar_ui.h"
#include "games/arena_shooter/qex_killed_enemies_tracker.h"
#include "games/arena_shooter/qex_killed_enemies_ui.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_opponent_score_controller.h"
#include "games/arena_shooter/qex_player_controller.h"
#include "games/arena_shooter/qex_player_target_controller.h"
#include "games/arena_shooter/qex_powerup_controller.h"
#include "games/arena_shooter/qex_projectiles_controller.h"
#include "games/arena_shooter/qex_score_controller.h"
#include "games/arena_shooter/qex_sdk_game_controller.h"
#include "games/arena_shooter/qex_sound_controller.h"
#include "games/arena_shooter/qex_star_collectable_interaction.h"
#include "games/arena_shooter/qex_stopwatch.h"
#include "games/arena_shooter/qex_stopwatch_ui.h"
#include "games/arena_shooter/qex_sun_collectable_beg.h"
#include "games/arena_shooter/qex_swarm_controller.h"
#include "games/arena_shooter/qex_ui_contoller.h"
#include "games/arena_shooter/scene_names.h"
#include "games/arena_shooter/scene_values.h"
#include "games/arena_shooter/stay_obstacle.h"
#include "games/arena_shooter/tutorial_item.h"
#include "toolkit/audio_manager.h"
#include "toolkit/damage_text_prefab.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/ui_parts.h"

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Vector2;
using engine::Vector3;
namespace v = arena_scene;
namespace names = arena_names;

// Turns a layer index into the single bit that an interaction mask holds: index 3 gives 1 << 3 =
// 8. The index must lie between 0 and 31, the bits of an int.
constexpr int Mask(int layer) { return 1 << layer; }

using scene_parts::Child;
using scene_parts::Picture;
using scene_parts::UiChild;

engine::ParticleSystem& Particles(GameObject& parent, std::string name) {
  auto& particles = Child(parent, std::move(name)).AddComponent<engine::ParticleSystem>();
  // These effects answer events such as a hit, a heal or a pickup. Left on, this flag would make
  // them burst as soon as their object appears.
  particles.main.playOnAwake = false;
  return particles;
}

engine::Rigidbody2D& TopDownBody(GameObject& go, float mass, float damping) {
  auto& body = go.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0);  // seen from above: nothing falls
  body.SetMass(mass);
  // With no gravity and no ground to rub against, drag is what brings a pushed body to rest.
  body.SetDrag(damping);
  // Otherwise an off-centre collision would spin the root and, with it, the sprite and fire point
  // below it.
  body.SetFreezeRotation(true);
  return body;
}

// Pass true for things that must notice an overlap without blocking it, as shots, pickups and
// hazards do. The hero and the enemies pass false and so bump into each other as solid circles.
engine::CircleCollider2D& Circle(GameObject& go, float radius, bool trigger) {
  auto& circle = go.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(radius);
  circle.SetIsTrigger(trigger);
  return circle;
}

// Makes an animator controller from pairs of state name and clip length; each clip takes its
// state's name. The default state must be one of the listed names.
engine::AnimatorControllerPtr Looks(std::string name, const std::vector<std::pair<const char*, float>>& states,
                                     const char* defaultState) {
  auto controller = engine::AnimatorController::Create(std::move(name));
  for (const auto& [state, length] : states) {
    // Idle and walking loop; attacks, deaths and the pickup's going play once.
    const std::string s = state;
    // The whole name is compared, so "Attack Walk" is not taken for "Walk" and does not loop.
    controller->AddState(s, engine::AnimationClip::Create(s, length, s == "Idle" || s == "Walk"));
  }
  controller->SetDefaultState(defaultState);
  return controller;
}

// The sprite child that carries a character's animator and facing.
template <class A>
A& Sprite(GameObject& root, const engine::SpriteRef& picture, const engine::AnimatorControllerPtr& looks) {
  // The picture sits on a child so that flipping or scaling it leaves the collider and body on the
  // root unchanged.
  GameObject& sprite = Child(root, "Sprite");
  sprite.AddComponent<engine::SpriteRenderer>().sprite = picture;
  auto& animator = sprite.AddComponent<engine::Animator>();
  animator.SetController(looks);
  auto& wrapper = sprite.AddComponent<A>();
  wrapper.animator = &animator;
  return wrapper;
}

// The three floating-text templates, made together once per scene build and shared by the hero and
// the enemy kinds.
struct TextTemplates {
  Prefab damage = DamageTextPrefab("FloatingDamage");
  Prefab score = DamageTextPrefab("FloatingScore");
  Prefab heal = DamageTextPrefab("FloatingHeal");
};

// Call this only after the root has its QEX_Character, here a QEX_Enemy or a QEX_PlayerController:
// the last statement writes through GetComponent without a null test. The shake and the displayer
// both watch the same health component, so a hit reaches each of them separately.
void DamageFeedback(GameObject& root, QEX_HealthSystem& health, const TextTemplates& texts) {
  auto& shake = root.AddComponent<QEX_CharacterDamageAnimation>();
  shake.healthSystem = &health;
  shake.onHitParticle = &Particles(root, "HitSpark");
  auto& displayer = root.AddComponent<QEX_CharacterDamageDisplayer>();
  displayer.healthSystem = &health;
  displayer.healparticle = &Particles(root, "HealSpark");
  displayer.damageText = texts.damage;
  displayer.scoreText = texts.score;
  displayer.healText = texts.heal;
  displayer.spawnOffset = v::kTextOffset;
  root.GetComponent<QEX_Character>()->characterDamageDisplayer = &displayer;
}

// What a template builds per copy is made once, outside it: copies share their sprite and animator looks.
Prefab Shot(std::string name, int layer, int hits, float speed, float life, int32_t damage) {
  const engine::SpriteRef picture = engine::MakeSprite(name);
  // Captured by value, because the builder can run for a new copy after Shot has returned and its
  // parameters are gone.
  return engine::MakePrefab(name, [=](GameObject& root) {
    root.layer = layer;
    // A kinematic body is not pushed about by forces or collisions, so a shot's course is left to
    // its own code.
    root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    Circle(root, v::kShotRadius, true);
    root.AddComponent<engine::SpriteRenderer>().sprite = picture;
    auto& shot = root.AddComponent<QEX_Projectile>();
    // `hits` arrives as a layer index and becomes a mask here. It names the target's layer, while
    // `layer` above is the shot's own.
    shot.InteractLayer = Mask(hits);
    shot.speed = speed;
    shot.lifeTime = life;
    shot.damage = damage;
  });
}

// What sets one enemy kind apart; the rest of Enemy uses values common to the kinds. The force
// becomes the mover's speed, the health fills the first health layer, and `ranged` adds a shooting
// attack beside the melee one rather than in place of it.
struct EnemyKind {
  const char* name;
  float force;
  int32_t health;
  bool ranged;
};

// Builds a template in which each copy points at its own components. They are added in the order
// they are needed: body and circle before the mover, attacks before the attack controller, and the
// character before DamageFeedback, which looks it up. The looks and the picture are made outside
// the builder and shared.
Prefab Enemy(const EnemyKind& kind, const TextTemplates& texts, const Prefab& urchinShot) {
  const engine::AnimatorControllerPtr looks =
      Looks(std::string(kind.name) + "Looks", {{"Walk", 0.6f}, {"Attack", v::kMeleeLook}, {"Death", 0.5f}}, "Walk");
  const engine::SpriteRef picture = engine::MakeSprite(kind.name);
  return engine::MakePrefab(kind.name, [kind, texts, urchinShot, looks, picture](GameObject& root) {
    root.layer = v::kEnemyLayer;
    auto& body = TopDownBody(root, v::kEnemyMass, v::kEnemyDamping);
    auto& circle = Circle(root, v::kEnemyRadius, false);
    auto& health = root.AddComponent<QEX_HealthSystem>();
    health.helthlayers.emplace_back(kind.health, true);
    auto& mover = root.AddComponent<QEX_EnemyMovementController>();
    mover.rb = &body;
    mover.mainCollider = &circle;
    mover.speed = kind.force;
    auto& melee = root.AddComponent<QEX_MeleeAttackBehaviour>();
    melee.attackRange = v::kMeleeRange;
    melee.attackDamage = v::kMeleeDamage;
    melee.attackDelay = v::kMeleeDelay;
    melee.interactionLayer = Mask(v::kHeroLayer);
    if (kind.ranged) {
      auto& ranged = root.AddComponent<QEX_RangeAttackBegaviour>();
      ranged.attackRange = v::kUrchinRange;
      ranged.attackDelay = v::kUrchinDelay;
      ranged.projectile = urchinShot;
      ranged.firePoint = &Child(root, "FirePoint").transform;
    }
    auto& attack = root.AddComponent<QEX_EnemyAttackController>();
    // Nothing here hands the melee and ranged behaviours to this controller, so it is added and
    // validated once they are on the root.
    attack.Validate();
    auto& enemy = root.AddComponent<QEX_Enemy>();
    enemy.healthSystem = &health;
    enemy.movementController = &mover;
    enemy.attackController = &attack;
    auto& animator = Sprite<QEX_AnimatorController>(root, picture, looks);
    // The same constant sets the length of the "Attack" clip in the looks above, so the stated
    // duration and the clip stay equal when it changes.
    animator.meleeAttackAnimationDuration = v::kMeleeLook;
    animator.rangeAttackAnimationDuration = v::kUrchinLook;
    enemy.animatorController = &animator;
    DamageFeedback(root, health, texts);
  });
}

// A pickup with its effect, lying on the field until the hero takes it or its time is up.
template <class Effect>
Prefab Pickup(const char* name, const char* sound, void (*tune)(Effect&)) {
  const engine::AnimatorControllerPtr looks = Looks(std::string(name) + "Looks", {{"Idle", 1}, {"Pickup", v::kPickupLook}}, "Idle");
  const engine::SpriteRef picture = engine::MakeSprite(name);
  return engine::MakePrefab(name, [sound, tune, looks, picture](GameObject& root) {
    root.layer = v::kPickupLayer;
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body stays where it is put: neither gravity nor a passing character shifts the
    // pickup.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    Circle(root, v::kPickupRadius, true);
    auto& effect = root.AddComponent<Effect>();
    effect.sounds = sound;
    // Runs on each copy's own effect. Being a plain function pointer, it accepts only lambdas that
    // capture nothing, so the values it sets must be constants or otherwise reachable without a
    // capture.
    tune(effect);
    GameObject& sprite = Child(root, "Sprite");
    sprite.AddComponent<engine::SpriteRenderer>().sprite = picture;
    auto& animator = sprite.AddComponent<engine::Animator>();
    animator.SetController(looks);
    auto& looksController = sprite.AddComponent<QEX_CollectableAnimatorController>();
    looksController.collectableAnimator = &animator;
    auto& pickup = root.AddComponent<QEX_Collectable>();
    pickup.colectableRigidbody = &body;
    pickup.interactableLayer = Mask(v::kHeroLayer);
    // Held through the common base class, so one QEX_Collectable type serves stars and suns alike
    // and the effect's Execute override decides what happens.
    pickup.collectableBase = &effect;
    pickup.animatorController = &looksController;
    pickup.PickUpParticle = &Particles(root, "PickUpParticle");
    pickup.lifeTime = v::kPickupLife;
  });
}

// Fixes the size of the labels in this scene at 360 by 90, leaving callers to choose just the
// name, anchor and text.
engine::Text& Label(GameObject& parent, std::string name, Vector2 anchor, std::string_view text) {
  return scene_parts::Label(parent, std::move(name), anchor, {360, 90}, text);
}

// Several bars can watch one health component: `layer` picks the health layer that a bar shows.
// The hero uses this with 0 and 1.
QEX_HealthBarUI& HealthBar(GameObject& canvas, const char* name, Vector2 anchor, QEX_HealthSystem& health, int layer) {
  GameObject& frame = Picture(canvas, name, anchor, {600, 40}).gameObject;
  auto& fill = Picture(frame, "Fill", {0.5f, 0.5f}, {600, 40});
  // The fill has the same 600 by 40 size as its frame and is cut off horizontally by its fill
  // amount, so a half-full bar covers 300 of the 600 without being resized.
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  auto& bar = frame.AddComponent<QEX_HealthBarUI>();
  bar.healthSystem = &health;
  bar.healthBar = &fill;
  bar.healthLayerTargetIndex = layer;
  return bar;
}

// Adds the random-pitch choice to the shared helper of the same name, which takes just a name and
// a length.
Sound NamedSound(const char* name, float length, bool randomPitch = false) {
  Sound s = scene_parts::NamedSound(name, length);
  s.randomPitch = randomPitch;
  return s;
}

}  // namespace

// Creates everything in the given scene and returns nothing. The references held below are to
// components on the scene's objects, and the pointers stored between them are what keeps the parts
// connected afterwards.
void BuildArenaShooterScene(engine::Scene& scene) {
  // First, so that its quit callback (a forfeit) runs while the match's singletons still answer.
  auto& gameOver = GameObject::Create(scene, "GameOverController").AddComponent<QEXGameOverController>();
  gameOver.goToLauncherWaitTime = v::kGoToLauncher;

  // Sounds start before anything plays one.
  auto& audio = GameObject::Create(scene, "AudioManager").AddComponent<AudioManager>();
  // Of these sounds only FireBall gets a random pitch. Making one side a std::string compares the
  // text; two char pointers would compare addresses.
  for (const char* name : {"CharDie", "FireBall", "CharDmg", "enemieDie", "enemieAttack", "dragonRoar", "Burn"})
    audio.sounds.push_back(NamedSound(name, 0.5f, name == std::string("FireBall")));
  // The star and sun templates below name these two sounds for their effects, so the strings must
  // stay the same in both places.
  audio.sounds.push_back(NamedSound("StarPickup", 0.6f));
  audio.sounds.push_back(NamedSound("SunPickup", 0.8f));

  // The match controller starts before the hub: its start sets the time scale, which the hub then holds at 0.
  auto& match = GameObject::Create(scene, "GameController").AddComponent<QEX_Sdk_GameController>();
  match.gameId = kArenaShooterGameId;
  GameObject::Create(scene, "UIController").AddComponent<QEX_UIContoller>();

  // --- The hub and its parts. ---
  GameObject& arena = GameObject::Create(scene, names::kArena);
  // Other components reach the score, stopwatch, swarm and hero through
  // QEX_GameController::Instance(). A part that is not assigned here looks absent to them, and
  // many of them then quietly do nothing, so a new controller needs its line below as well as its
  // component.
  auto& hub = arena.AddComponent<QEX_GameController>();
  hub.qxeURPA = engine::MakeRenderPipeline("ArenaPipeline");
  hub.gameOverController = &gameOver;
  auto& swarm = arena.AddComponent<QEX_SwarmController>();
  hub.swarmController = &swarm;
  hub.projectilesController = &arena.AddComponent<QEX_ProjectilesController>();
  auto& stopwatch = arena.AddComponent<QEX_Stopwatch>();
  hub.stopwatch = &stopwatch;
  auto& kills = arena.AddComponent<QEX_KilledEnemiesTracker>();
  hub.killedEnemiesTracker = &kills;
  hub.scoreController = &arena.AddComponent<QEX_ScoreController>();
  auto& field = arena.AddComponent<QEX_CollectableController>();
  field.maxCollectableOnField = v::kMaxPickups;
  hub.collectableController = &field;
  auto& opponent = arena.AddComponent<QEX_OpponentScoreController>();
  opponent.startDeley = v::kOpponentStartDelay;
  for (const auto& wave : v::kOpponentWaves) {
    // The reference from emplace_back is good only until the next wave is added, so each entry is
    // filled completely within its own turn of the loop.
    OpponentWave& entry = opponent.opponentKilll.emplace_back();
    entry.minMaxDeley = {wave.minDelay, wave.maxDelay};
    for (const auto& g : wave.gains) entry.opponentRandomKills.push_back({g.gain, g.chance});
  }
  hub.opponentScoreController = &opponent;
  auto& spawner = arena.AddComponent<QEX_EnemySpawner>();
  spawner.offcet = v::kSpawnOffset;
  spawner.chanceToSpawn = v::kDropChance;
  spawner.chanceToSpawnInFront = v::kChanceToSpawnInFront;
  spawner.frontOffcet = v::kFrontSpread;
  hub.spawner = &spawner;
  auto& powerup = arena.AddComponent<QEX_PowerupController>();
  powerup.healthMultiplier = v::kPowerHealthMultiplier;
  hub.powerupController = &powerup;

  // --- Camera rig. ---
  GameObject& rig = GameObject::Create(scene, names::kCameraRig);
  auto& cameraRig = rig.AddComponent<QEX_CameraController>();
  GameObject& cameraObject = Child(rig, names::kMainCamera);
  engine::Camera& camera = scene_parts::MainCamera(cameraObject);
  // Orthographic, so things keep their size on screen whatever their depth, as suits a flat field
  // seen from above.
  camera.orthographic = true;
  cameraRig.mainCamera = &camera;
  cameraRig.lerpStrenght = v::kCameraLerp;
  cameraRig.Offcet = v::kCameraOffset;
  cameraRig.cameraSize = v::kCameraSize;
  // Called last, when the camera, offset and size are in place.
  cameraRig.Validate();
  hub.cameraController = &cameraRig;

  // --- Templates. ---
  const TextTemplates texts;
  // The first layer is the shot's own and the second is the one it hits. The hero's special shot
  // differs from this one in name and damage only.
  const Prefab heroShot = Shot(names::kHeroShot, v::kHeroShotLayer, v::kEnemyLayer, v::kHeroShotSpeed, v::kHeroShotLife,
                               v::kHeroShotDamage);
  const Prefab heroSpecialShot = Shot(names::kHeroSpecialShot, v::kHeroShotLayer, v::kEnemyLayer, v::kHeroShotSpeed,
                                      v::kHeroShotLife, v::kHeroSpecialShotDamage);
  const Prefab urchinShot = Shot(names::kUrchinShot, v::kEnemyShotLayer, v::kHeroLayer, v::kUrchinShotSpeed,
                                 v::kUrchinShotLife, v::kUrchinShotDamage);
  // The order is shared: crab, eel and urchin are 0, 1 and 2 here, in `points`, in the kill list
  // and in the kill panel. Adding or moving a kind means changing those places together, along
  // with the loops that count to 3.
  const Prefab kinds[] = {Enemy({names::kCrab, v::kCrabForce, v::kCrabHealth, false}, texts, urchinShot),
                          Enemy({names::kEel, v::kEelForce, v::kEelHealth, false}, texts, urchinShot),
                          Enemy({names::kUrchin, v::kUrchinForce, v::kUrchinHealth, true}, texts, urchinShot)};
  const int32_t points[] = {v::kCrabPoints, v::kEelPoints, v::kUrchinPoints};
  // Ties each template to its icon and points by index, so the two arrays must list the kinds in
  // the same order.
  for (int i = 0; i < 3; ++i) kills.uniqueEnemies.push_back({kinds[i], engine::MakeSprite(kinds[i]->Name() + "Icon"), points[i]});
  for (const auto& w : v::kWaves) {
    Wave& wave = spawner.waves.emplace_back();
    wave.spanwDeley = w.delay;
    wave.duration = w.duration;
    // `kinds` in the wave is a count taken from the front of the array: 1 gives crabs alone, 2
    // adds eels and 3 adds urchins. It must not exceed 3, or the copy would run past the end.
    wave.enemies.assign(kinds, kinds + w.kinds);
  }
  // One drop wave carries both pickups, so the star and the sun are drawn from the same list.
  QEX_CollectableWave& drops = spawner.collectableWaves.emplace_back();
  drops.collectables.push_back(Pickup<QEX_StarCollectableInteraction>(
      names::kStar, "StarPickup", [](QEX_StarCollectableInteraction& star) { star.healAmount = v::kStarHeal; }));
  drops.collectables.push_back(Pickup<QEX_SunCollectableBeg>(
      names::kSun, "SunPickup", [](QEX_SunCollectableBeg& sun) { sun.duration = v::kSunDuration; }));

  // --- The hero. ---
  GameObject& heroObject = GameObject::Create(scene, names::kHero);
  heroObject.layer = v::kHeroLayer;
  auto& heroBody = TopDownBody(heroObject, v::kHeroMass, v::kHeroDamping);
  auto& heroCircle = Circle(heroObject, v::kHeroRadius, false);
  auto& heroHealth = heroObject.AddComponent<QEX_HealthSystem>();
  // This becomes layer 0 of the hero's health, the one the first health bar on the screen shows.
  heroHealth.helthlayers.emplace_back(v::kHeroHealth, true);
  auto& heroMover = heroObject.AddComponent<QEX_PlayerMovementController>();
  heroMover.rb = &heroBody;
  heroMover.mainCollider = &heroCircle;
  heroMover.forceMultiplied = v::kHeroForce;
  auto& aim = heroObject.AddComponent<QEX_PlayerTargetController>();
  aim.minRange = v::kHeroRange;
  auto& attack = heroObject.AddComponent<QEX_PlayerAttackController>();
  attack.aim = &aim;
  attack.attackDeley = v::kHeroAttackDelay;
  attack.spetialAttackDeley = v::kHeroSpecialDelay;
  attack.attackProjectile = heroShot;
  attack.spetialAttackProjectile = heroSpecialShot;
  // The starting point is a child of the hero and so travels with it; kFirePoint is its offset
  // from the hero, not a place on the field.
  attack.spetialAttackStartPosition = &Child(heroObject, "FirePoint", v::kFirePoint).transform;
  attack.rageEffect = &Particles(heroObject, "Rage");
  auto& hero = heroObject.AddComponent<QEX_PlayerController>();
  // The camera, the swarm and the aim still read the hero after its death.
  hero.IsAutoDeathDestroy = false;
  hero.healthSystem = &heroHealth;
  hero.movementController = &heroMover;
  hero.atackController = &attack;
  // Used twice, for the normal looks and for the shielded ones given to the power-up. Both
  // controllers thus have the same state names, and code that plays a state by name works with
  // either.
  const std::vector<std::pair<const char*, float>> heroStates = {
      {"Idle", 1}, {"Walk", 0.6f}, {"Attack", v::kHeroAttackLook}, {"Attack Walk", v::kHeroAttackLook}, {"Death", 0.8f}};
  auto& heroLooks =
      Sprite<QEX_PlayerAnimatorController>(heroObject, engine::MakeSprite(names::kHero), Looks("HeroLooks", heroStates, "Idle"));
  // The "Attack" and "Attack Walk" clips have this length too, so standing and walking attacks
  // last equally long.
  heroLooks.rangeAttackAnimationDuration = v::kHeroAttackLook;
  heroLooks.meleeAttackAnimationDuration = v::kHeroAttackLook;
  hero.animatorController = &heroLooks;
  DamageFeedback(heroObject, heroHealth, texts);
  // The hero goes in as the player, not through Add. It therefore stays out of the enemy list and
  // the spawn cap, while updates and collider lookups still reach it.
  swarm.player = &hero;
  hub.playerController = &hero;
  powerup.healthAnimatorController = Looks("HeroShieldedLooks", heroStates, "Idle");

  // --- Hazards and the bridge over one of them. ---
  for (const Vector2 at : v::kHazards) {
    GameObject& pool = GameObject::Create(scene, names::kHazard);
    pool.layer = v::kZoneLayer;
    pool.transform.SetPosition({at.x, at.y, 0});
    // A trigger, so the hero walks into the pool instead of stopping at its edge.
    Circle(pool, v::kHazardRadius, true);
    pool.AddComponent<engine::SpriteRenderer>().sprite = engine::MakeSprite(names::kHazard);
    auto& burn = pool.AddComponent<StayObstacle>();
    burn.bazeDamage = v::kHazardBaseDamage;
    burn.damagePerSecond = v::kHazardDamagePerSecond;
    // The mask holds the hero's layer alone; the enemy layer is left out.
    burn.interactionLayer = Mask(v::kHeroLayer);
    burn.soundName = "Burn";
  }
  GameObject& bridgeObject = GameObject::Create(scene, names::kBridge);
  bridgeObject.layer = v::kZoneLayer;
  bridgeObject.transform.SetPosition({v::kBridgeCentre.x, v::kBridgeCentre.y, 0});
  auto& bridgeBox = bridgeObject.AddComponent<engine::BoxCollider2D>();
  bridgeBox.SetSize(v::kBridgeSize);
  bridgeBox.SetIsTrigger(true);
  bridgeObject.AddComponent<engine::SpriteRenderer>().sprite = engine::MakeSprite(names::kBridge);
  auto& bridge = bridgeObject.AddComponent<QEX_Bridge>();
  bridge.interactionLayer = Mask(v::kHeroLayer);
  // The same name that the hazards use for their sound. If one string changes, the other must
  // follow, or the bridge would name a sound that no pool plays.
  bridge.disableSoundsVolume = {"Burn"};

  // --- Music. ---
  GameObject& musicObject = GameObject::Create(scene, "SoundController");
  auto& music = musicObject.AddComponent<QEX_SoundController>();
  // The sources must be set before QEX_SoundController::Start runs, since it copies MainTheme and
  // Thrust into its list and plays the theme at once.
  music.MainTheme = &scene_parts::SourceChild(musicObject, "MainTheme", 120, true);
  music.Thrust = &scene_parts::SourceChild(musicObject, "Thrust", 1, false);
  music.GameOver = &scene_parts::SourceChild(musicObject, "GameOver", 2, false);
  music.Bonus = &scene_parts::SourceChild(musicObject, "Bonus", 1, false);

  // --- The match screen. ---
  GameObject& canvasObject = GameObject::Create(scene, names::kCanvas);
  canvasObject.AddComponent<engine::Canvas>();
  auto& ui = canvasObject.AddComponent<QEX_MainUI>();
  hub.mainUI = &ui;

  // The joystick low in the middle, where a thumb rests.
  GameObject& stickObject = UiChild(canvasObject, names::kJoystick, {0.5f, 0.16f}, {420, 420});
  stickObject.AddComponent<engine::Image>().sprite = engine::MakeSprite(names::kJoystick, 420, 420);
  auto& stick = stickObject.AddComponent<engine::Joystick>();
  // Anchors are fractions of the parent, so {0.5, 0.5} centres the 160 by 160 handle in the 420 by
  // 420 base.
  stick.handle = &engine::RectOf(Picture(stickObject, names::kJoystickHandle, {0.5f, 0.5f}, {160, 160}).gameObject);
  ui.joystick = &stick;

  // The panel is laid out as a mirror: the player's labels stand at 0.15 of its width, the
  // opponent's at 0.85, and the clock between them at 0.5.
  GameObject& scorePanel = UiChild(canvasObject, "ScorePanel", {0.5f, 0.94f}, {1080, 200});
  auto& scoreUi = scorePanel.AddComponent<QEXScoreUI>();
  // Both scores are built with "0" because QEXScoreUI writes a number only when a score changes;
  // an empty label would stay blank until then.
  scoreUi.ScoreText = &Label(scorePanel, names::kScoreText, {0.15f, 0.7f}, "0");
  scoreUi.playerNickName = &Label(scorePanel, names::kPlayerName, {0.15f, 0.25f}, "");
  scoreUi.enemie = &Label(scorePanel, names::kOpponentScoreText, {0.85f, 0.7f}, "0");
  scoreUi.enemyNickName = &Label(scorePanel, names::kOpponentName, {0.85f, 0.25f}, "");
  ui.scoreUI = &scoreUi;
  // Built as "00:00" for the same reason: the first write comes with the stopwatch's first tick.
  // The component shares the label's object, so the next line can fetch the Text from there.
  auto& clock = Label(scorePanel, names::kClockText, {0.5f, 0.7f}, "00:00").gameObject.AddComponent<QEX_StopwatchUI>();
  clock.stopwatchText = clock.GetComponent<engine::Text>();

  hero.hpBars.emplace_back(&HealthBar(canvasObject, names::kHealthBar, {0.5f, 0.865f}, heroHealth, 0));
  // Watches layer 1, a second health layer that is not created in this function; the hero starts
  // with layer 0 alone.
  hero.hpBars.emplace_back(&HealthBar(canvasObject, names::kPowerHealthBar, {0.5f, 0.84f}, heroHealth, 1));
  GameObject& badge = Picture(canvasObject, names::kPowerBadge, {0.12f, 0.85f}, {120, 120}).gameObject;
  // The badge starts hidden and is handed to the power-up controller as one of the objects to
  // enable.
  badge.SetActive(false);
  powerup.enableObjs.emplace_back(&badge);

  GameObject& killPanel = UiChild(canvasObject, names::kKillPanel, {0.5f, 0.8f}, {700, 100});
  auto& killUi = killPanel.AddComponent<QEX_KilledEnemiesUI>();
  // One counter for each enemy kind, in the order of `kinds`. The anchors come out at 0.2, 0.5 and
  // 0.8, which in the 700-wide panel puts the centres at 140, 350 and 560; at 200 wide each, the
  // counters keep a gap of 10. A fourth would land at 1.1, outside the panel.
  for (int i = 0; i < 3; ++i) {
    GameObject& partObject =
        UiChild(killPanel, kinds[i]->Name() + "Kills", {0.2f + 0.3f * static_cast<float>(i), 0.5f}, {200, 100});
    auto& part = partObject.AddComponent<QEX_KilledEnemyPartUI>();
    part.icon = &Picture(partObject, "Icon", {0.25f, 0.5f}, {80, 80});
    part.killedEnemiesText = &Label(partObject, "Count", {0.75f, 0.5f}, "0");
  }
  // Called after the loop, because the parts are not passed to the panel directly and must already
  // be its children.
  killUi.Validate();

  // The hint over the middle of the screen, clear of the joystick.
  GameObject& tutorialObject = UiChild(canvasObject, names::kTutorial, {0.5f, 0.45f}, {800, 300});
  auto& tutorial = tutorialObject.AddComponent<QEX_TutorialController>();
  GameObject& hintObject = UiChild(tutorialObject, names::kTutorialHint, {0.5f, 0.5f}, {800, 300});
  Label(hintObject, "HintText", {0.5f, 0.5f}, "Drag to move");
  tutorial.item = &hintObject.AddComponent<Quillo::UI::TutorialItem>();
  // The hint begins inactive; QEX_TutorialController::Init is what plays it, through `item`.
  hintObject.SetActive(false);
  tutorial.scaleTime = 0.3f;
  tutorial.scaleCurve = engine::AnimationCurve({{0, 0}, {1, 1}});
  ui.tutorialController = &tutorial;

  // Developer fields for the camera, small in the top corner, away from the thumb.
  auto field2 = [&](const char* fieldName, const char* buttonName, float y, engine::Ref<engine::InputField>& f,
                    engine::Ref<engine::Button>& b) {
    GameObject& input = UiChild(canvasObject, fieldName, {0.82f, y}, {140, 50});
    input.AddComponent<engine::Image>();
    // `f` and `b` are references to the screen's own members, so assigning them here is what
    // connects the new field and button to QEX_MainUI.
    f = &input.AddComponent<engine::InputField>();
    f->contentType = engine::InputField::ContentType::DecimalNumber;
    GameObject& button = UiChild(canvasObject, buttonName, {0.94f, y}, {80, 50});
    button.AddComponent<engine::Image>();
    b = &button.AddComponent<engine::Button>();
  };
  // Vertical anchors grow upwards, so the offset row at 0.72 lies just under the size row at 0.76.
  field2("SizeField", "SizeButton", 0.76f, ui.sizeIF, ui.size);
  field2("OffsetField", "OffsetButton", 0.72f, ui.yOffcetIF, ui.yOffcet);

  // The two labels are children of the overlay, so switching that one object off hides both. They
  // start empty and are filled by the component.
  auto& fps = UiChild(canvasObject, "FpsOverlay", {0.1f, 0.74f}, {200, 100}).AddComponent<ENEMIE_FPS>();
  fps.fps = &Label(fps.gameObject, "Fps", {0.5f, 0.7f}, "");
  fps.enemieCounter = &Label(fps.gameObject, "EnemyCount", {0.5f, 0.3f}, "");
}
