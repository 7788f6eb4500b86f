/*
 * Builds the whole jumper scene in code: layer rules, controllers, player, camera, level
 * templates, shots, sounds, scenery and screens. BuildJumperScene runs once from top to bottom and
 * joins the parts by storing addresses, so an object has to be created before the line that points
 * to it. The template functions return prefabs whose lambdas fill in an empty root, and the spawn
 * controller receives the level's prefabs as fields. Small helpers near the top hold the collider,
 * body and curve settings that several templates share, so a change there reaches all of them.
 */
#include "games/jumper/scene.h"

#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/layers/collision_matrix.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/platform_effector_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/jumper/jump_accelerometer.h"
#include "games/jumper/jump_checking_platform_remover.h"
#include "games/jumper/jump_checking_to_add_platform.h"
#include "games/jumper/jump_collider_follow_player.h"
#include "games/jumper/jump_color_controller.h"
#include "games/jumper/jump_dead_platform.h"
#include "games/jumper/jump_enemie_move_horizontal.h"
#include "games/jumper/jump_fade_platform.h"
#include "games/jumper/jump_game_controller.h"
#include "games/jumper/jump_ghost_controller.h"
#include "games/jumper/jump_input_controller.h"
#include "games/jumper/jump_lerp_camera_to_pos.h"
#include "games/jumper/jump_moving_horizontal.h"
#include "games/jumper/jump_parallax.h"
#include "games/jumper/jump_parallax_planet.h"
#include "games/jumper/jump_parallax_planet_vertical.h"
#include "games/jumper/jump_planet_color.h"
#include "games/jumper/jump_platform.h"
#include "games/jumper/jump_platform_broken.h"
#include "games/jumper/jump_platform_feet.h"
#include "games/jumper/jump_platform_jumped_animation.h"
#include "games/jumper/jump_platform_spaceship.h"
#include "games/jumper/jump_player_jump.h"
#include "games/jumper/jump_power_controller.h"
#include "games/jumper/jump_rotate.h"
#include "games/jumper/jump_score_controller.h"
#include "games/jumper/jump_shoot_movement.h"
#include "games/jumper/jump_shoot_parent.h"
#include "games/jumper/jump_shoot_power.h"
#include "games/jumper/jump_simulate_ghost.h"
#include "games/jumper/jump_sound_by_distance.h"
#include "games/jumper/jump_sound_controller.h"
#include "games/jumper/jump_sound_enemy.h"
#include "games/jumper/jump_spaceship_follow.h"
#include "games/jumper/jump_spawn_controller.h"
#include "games/jumper/jump_trail_emit_jump.h"
#include "games/jumper/jump_ui_controller.h"
#include "games/jumper/jump_vfx_controller.h"
#include "games/jumper/scene_names.h"
#include "games/jumper/scene_values.h"
#include "toolkit/auto_destroy.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"

using namespace engine;
namespace v = jumper_scene;
namespace n = jumper_names;

namespace {

using scene_parts::Child;

SpriteRef Picture(const char* name, float width, float height) {
  return scene_parts::UnitSprite(name, {width, height});
}

SpriteRenderer& AddSprite(GameObject& obj, const SpriteRef& picture) {
  auto& sprite = obj.AddComponent<SpriteRenderer>();
  sprite.sprite = picture;
  return sprite;
}

// The offset is in the object's own space and is set after the box is made; leaving it out centres
// the box on the object.
BoxCollider2D& AddBox(GameObject& obj, Vector2 size, bool trigger, Vector2 offset = {}) {
  auto& box = scene_parts::Box2D(obj, size, trigger);
  box.SetOffset(offset);
  return box;
}

// A surface landed on from above only: the player passes up through it.
BoxCollider2D& AddOneWayBox(GameObject& obj, Vector2 size, Vector2 offset = {}) {
  auto& box = AddBox(obj, size, false, offset);
  // Without friction a landing does not slow the player's sideways movement.
  box.SetFriction(0);
  // The flag and the effector work as a pair: a platform effector acts only on colliders marked
  // for it, so without either one the box would be solid from below too.
  box.SetUsedByEffector(true);
  obj.AddComponent<PlatformEffector2D>();
  return box;
}

// A body moved only by code that still meets the level's colliders, which stand without bodies of their own.
Rigidbody2D& AddSensorBody(GameObject& obj) {
  auto& body = obj.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetConstraints(kFreezeAll2D);
  // A frozen body looks idle to the physics engine and would be put to sleep; kept awake, it goes
  // on meeting colliders while code moves it.
  body.SetSleepingAllowed(false);
  return body;
}

void AddSlide(GameObject& obj) {
  auto& slide = obj.AddComponent<JumpMovingHorizontal>();
  // The keys cover -maxTime to maxTime, the same range AdvancePingPong walks its step through.
  // Step 0 is therefore the middle of the slide, step maxTime is kSlideHalfRange to the right, and
  // the easing slows the platform towards both turning points. Changing maxTime after this line
  // would leave the curve with the wrong range.
  slide.curve = AnimationCurve::EaseInOut(-slide.maxTime, -v::kSlideHalfRange, slide.maxTime, v::kSlideHalfRange);
}

// Only the classic and the bonus platform get this; the fading one, the breaking one and the
// enemies do not move under a bounce.
void AddDip(GameObject& obj) {
  auto& dip = obj.AddComponent<JumpPlatformJumpedAnimation>();
  // Height change per frame: the platform sinks about 0.4 under the bounce, then eases back.
  dip.animCurve = AnimationCurve({{0, -0.06f}, {0.1f, -0.02f}, {0.2f, 0}});
}

// Making one of these creates every picture through the member initialisers. BuildJumperScene
// makes a single one and passes it to all the templates, so copies of a prefab share their
// picture.
struct Pictures {
  SpriteRef platform = Picture("platform", v::kPlatformWidth, v::kPlatformThickness);
  SpriteRef platformFade = Picture("platform_fade", v::kPlatformWidth, v::kPlatformThickness);
  SpriteRef half = Picture("platform_broken_half", v::kPlatformWidth / 2, v::kPlatformThickness);
  SpriteRef bonus = Picture("platform_bonus", v::kPlatformWidth, v::kPlatformThickness);
  SpriteRef feet = Picture("bonus_feet", v::kPickupSize, v::kPickupSize);
  SpriteRef ship = Picture("bonus_spaceship", v::kPickupSize, v::kPickupSize);
  SpriteRef enemyShip = Picture("enemy_ship", v::kShipWidth, v::kShipHeight);
  SpriteRef spike = Picture("enemy_spike", v::kSpikeWidth, v::kSpikeHeight);
  SpriteRef hole = Picture("enemy_hole", v::kHoleSize, v::kHoleSize);
  SpriteRef shot = Picture("shot", 0.05f, 0.1f);
};

Prefab PlatformTemplate(const Pictures& p) {
  // The lambda captures its own SpriteRef and not the Pictures object, which is a local of
  // BuildJumperScene and is gone once the scene is built. The other templates do the same.
  return MakePrefab(n::kPlatform, [picture = p.platform](GameObject& root) {
    root.tag = n::kPlatformTag;
    AddSprite(root, picture);
    AddOneWayBox(root, {v::kPlatformWidth, v::kPlatformThickness});
    root.AddComponent<JumpPlatform>().type = JumpPlatformJumpType::CLASSIC;
    AddSlide(root);
    AddDip(root);
  });
}

Prefab PlatformFadeTemplate(const Pictures& p) {
  return MakePrefab(n::kPlatformFade, [picture = p.platformFade](GameObject& root) {
    root.tag = n::kPlatformTag;
    auto& sprite = AddSprite(root, picture);
    const float top = v::kPlatformThickness / 2;
    auto& edge = root.AddComponent<EdgeCollider2D>();
    // The landing surface is a line and not a box: it runs the full width at half the thickness
    // above the centre, level with the top of the picture.
    edge.SetPoints({{-v::kPlatformWidth / 2, top}, {v::kPlatformWidth / 2, top}});
    edge.SetFriction(0);
    edge.SetUsedByEffector(true);
    root.AddComponent<PlatformEffector2D>();
    root.AddComponent<JumpPlatform>().type = JumpPlatformJumpType::CLASSIC_FADE;
    auto& fade = root.AddComponent<JumpFadePlatform>();
    // Both pointers lead to components of this same object, so each copy fades its own picture and
    // handles its own edge.
    fade.srPlatform = &sprite;
    fade.edgeCollider2D = &edge;
    AddSlide(root);
  });
}

// Two halves that drop away from a falling player, on a layer of their own so nothing lands on them.
Prefab BrokenTemplate(const Pictures& p) {
  return MakePrefab(n::kBrokenForm, [picture = p.half](GameObject& root) {
    root.tag = n::kBrokenPlatformTag;
    // A trigger over the full width, so the platform notices the player without holding it up.
    AddBox(root, {v::kPlatformWidth, v::kPlatformThickness}, true);
    auto& broken = root.AddComponent<JumpPlatformBroken>();
    AddSlide(root);
    // Each half is as wide as half the platform, so a quarter to either side makes them meet in
    // the middle. For a width of 4 they sit at -1 and 1, covering -2 to 0 and 0 to 2.
    const float quarter = v::kPlatformWidth / 4;
    for (bool left : {true, false}) {
      GameObject& half = Child(root, left ? "Left" : "Right", {left ? -quarter : quarter, 0, 0});
      half.layer = n::kDebrisLayer;
      auto& sprite = AddSprite(half, picture);
      auto& body = half.AddComponent<Rigidbody2D>();
      body.SetGravityScale(v::kStartGravityScale);
      // Simulated from the start, the half would fall at once under its own gravity. With the body
      // off and the box disabled it stays in place under the root and slides along with it until
      // the platform breaks.
      body.SetSimulated(false);
      auto& box = AddBox(half, {v::kPlatformWidth / 2, v::kPlatformThickness}, false);
      box.SetEnabled(false);
      auto& fade = half.AddComponent<JumpFadePlatform>();
      // The fade gets only a picture here; a half has no edge collider to hand over.
      fade.srPlatform = &sprite;
      (left ? broken.rbLeft : broken.rbRight) = &body;
      (left ? broken.bLeft : broken.bRight) = &box;
      (left ? broken.fadeLeft : broken.fadeRight) = &fade;
    }
  });
}

Prefab BonusPlatformTemplate(const Pictures& p) {
  return MakePrefab(n::kBonusPlatform, [picture = p.bonus](GameObject& root) {
    AddSprite(root, picture);
    AddOneWayBox(root, {v::kPlatformWidth, v::kPlatformThickness});
    auto& platform = root.AddComponent<JumpPlatform>();
    platform.type = JumpPlatformJumpType::CLASSIC_PLUS;
    GameObject& light = Child(root, "Light");
    // The light starts switched off, and the platform keeps its address so that it can be lit
    // later.
    light.SetActive(false);
    platform.activeLight = &light;
    AddDip(root);
  });
}

Prefab FeetTemplate(const Pictures& p) {
  return MakePrefab(n::kBonusFeet, [picture = p.feet](GameObject& root) {
    AddBox(root, {v::kPickupSize, v::kPickupSize}, true);
    // The picture is on a child while the trigger stays on the root, so the look can be hidden or
    // moved without touching the trigger. The spaceship pickup is built the same way.
    GameObject& look = Child(root, "Feet");
    AddSprite(look, picture);
    root.AddComponent<JumpPlatformFeet>().feet = &look;
  });
}

Prefab SpaceShipPickupTemplate(const Pictures& p) {
  return MakePrefab(n::kBonusSpaceShip, [picture = p.ship](GameObject& root) {
    AddBox(root, {v::kPickupSize, v::kPickupSize}, true);
    GameObject& look = Child(root, "SpaceShip");
    AddSprite(look, picture);
    root.AddComponent<JumpPlatformSpaceship>().spaceship = &look;
  });
}

// A ship: a one-way top to stomp on, and below it a smaller body that kills from the sides and from below.
Prefab EnemyShipTemplate(const Pictures& p) {
  return MakePrefab(n::kEnemyShip, [picture = p.enemyShip](GameObject& root) {
    root.tag = n::kTargetTag;
    AddSprite(root, picture);
    // The box is 0.4 high and its centre is 0.2 below the ship's upper edge, so its top is flush
    // with the picture. For a ship 2 high it spans 0.6 to 1.
    AddOneWayBox(root, {v::kShipWidth, 0.4f}, {0, v::kShipHeight / 2 - 0.2f});
    // Reaches from -0.7 to 0.3 around the centre and stops 0.2 short of the ship on each side. The
    // stomping surface is therefore wider than the deadly part, and making this box taller or
    // wider would take away from that margin.
    AddBox(root, {v::kShipWidth - 0.4f, 1.0f}, true, {0, -0.2f});
    root.AddComponent<JumpPlatform>().type = JumpPlatformJumpType::HEAD_ENEMY;
    root.AddComponent<JumpDeadPlatform>();
    auto& patrol = root.AddComponent<JumpEnemieMoveHorizontal>();
    // On from the start; JumpTutoriel::SetTuto is what clears it on an enemy that carries a hint.
    patrol.isMovingHorizontal = true;
    // Same scheme as AddSlide: the curve's keys must span the patrol's own -maxTime to maxTime,
    // with 0 as the middle of the patrol.
    patrol.curve = AnimationCurve::EaseInOut(-patrol.maxTime, -v::kPatrolHalfRange, patrol.maxTime, v::kPatrolHalfRange);
  });
}

Prefab SpikeTemplate(const Pictures& p) {
  return MakePrefab(n::kEnemySpike, [picture = p.spike](GameObject& root) {
    root.tag = n::kTargetTag;
    AddSprite(root, picture);
    // A trigger is the spike's only collider, and it has no JumpPlatform, so unlike the ship it
    // offers no top to bounce on.
    AddBox(root, {v::kSpikeWidth, v::kSpikeHeight}, true);
    root.AddComponent<JumpDeadPlatform>();
  });
}

Prefab HoleTemplate(const Pictures& p) {
  // One clip for every hole, so a hole spawns without making its own.
  return MakePrefab(n::kEnemyHole, [picture = p.hole, clip = AudioClip::Create("hole_loop", 4)](GameObject& root) {
    root.tag = n::kTargetTag;
    AddSprite(root, picture);
    // Half the picture's size as radius makes the circle touch the edges of the hole's picture and
    // leaves its corners harmless.
    root.AddComponent<CircleCollider2D>().SetRadius(v::kHoleSize / 2);
    root.GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    root.AddComponent<JumpDeadPlatform>();
    auto& hum = root.AddComponent<AudioSource>();
    hum.clip = clip;
    hum.loop = true;
    // Both sound components share this one source, so a change either makes to it is heard through
    // the other as well.
    root.AddComponent<JumpSoundEnemy>().mAudio = &hum;
    auto& byDistance = root.AddComponent<JumpSoundByDistance>();
    byDistance.audioSource = &hum;
    // Heard across a screen, silent two screens away.
    byDistance.acDistance = AnimationCurve::Linear(0, 1, 2 * v::kCameraHalfHeight, 0);
  });
}

Prefab Effect(const char* name, float seconds, bool destroysItself) {
  return MakePrefab(name, [seconds, destroysItself](GameObject& root) {
    auto& particles = root.AddComponent<ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = seconds;
    // Twice the duration leaves time for the last particles to die out: a 0.5 second effect goes
    // after 1 second. Without this component, whoever makes the copy has to destroy it.
    if (destroysItself) root.AddComponent<AutoDestroy>().delayInSeconds = seconds * 2;
  });
}

Prefab ShotTemplate(const Pictures& p) {
  return MakePrefab("Shoot", [picture = p.shot](GameObject& root) {
    auto& shot = root.AddComponent<JumpShootParent>();
    GameObject& bullet = Child(root, "Bullet");
    AddSprite(bullet, picture);
    // The body and the trigger are on the bullet, which is the part that moves. Level objects
    // stand without bodies, so the bullet has to bring one for the two to meet.
    AddSensorBody(bullet);
    AddBox(bullet, {0.05f, 0.1f}, true);
    shot.shootMovement = &bullet.AddComponent<JumpShootMovement>();
  });
}

AnimatorControllerPtr PlayerAnimator() {
  auto controller = AnimatorController::Create("JumpPlayer");
  controller->AddState("Idle", AnimationClip::Create("Idle", 1, true))
      .AddState("Jump", AnimationClip::Create("Jump", 0.3f))
      .AddState("FeetJump", AnimationClip::Create("FeetJump", 0.3f))
      .AddState("Spaceship", AnimationClip::Create("Spaceship", 1, true))
      .AddState("Dead", AnimationClip::Create("Dead", 1))
      .AddTrigger("isJumping")
      .AddTrigger("isFeetJumping")
      .AddTrigger("isDead")
      .AddBool("isSpaceship")
      .AddBool("isFeetBonus");
  controller->AddTriggerTransition("", "Jump", "isJumping");
  controller->AddTriggerTransition("", "FeetJump", "isFeetJumping");
  controller->AddTriggerTransition("", "Dead", "isDead");
  // Dead is not in the list, so isSpaceship alone cannot take a dead player into the climb.
  for (const char* from : {"Idle", "Jump", "FeetJump"})
    controller->AddTransition({from, "Spaceship", {{AnimatorConditionMode::If, "isSpaceship", 0}}, false, 1});
  // The spaceship clip loops and has no exit transition, so clearing the bool is the way back to
  // Idle.
  controller->AddTransition({"Spaceship", "Idle", {{AnimatorConditionMode::IfNot, "isSpaceship", 0}}, false, 1});
  // Both jump clips play once for 0.3 seconds and then fall back to Idle. Dead gets no such exit,
  // so its pose is not left by itself when the clip ends.
  controller->AddExitTransition("Jump", "Idle");
  controller->AddExitTransition("FeetJump", "Idle");
  return controller;
}

// Borrowed pointers that BuildPlayer hands to BuildJumperScene for wiring up the UI, the scores,
// the screen sides, the companion ship and the shooter. The struct owns none of them.
struct PlayerParts {
  GameObject* root;
  JumpPlayerJump* jump;
  Transform* shootPoint;
  Transform* shootLeft;
  Transform* shootRight;
};

// Gives the player three boxes: a solid one on the root that lands on surfaces, and two triggers
// on children, each with its own tag so that a hit can be told apart as feet or body.
PlayerParts BuildPlayer(Scene& scene) {
  GameObject& root = GameObject::Create(scene, n::kPlayer);
  root.tag = n::kPlayerTag;
  root.transform.SetPosition(v::kPlayerStart);
  AddSprite(root, Picture("player", 2 * v::kPlayerHalfWidth, 2 * v::kPlayerHalfHeight));
  auto& body = root.AddComponent<Rigidbody2D>();
  body.SetGravityScale(v::kStartGravityScale);
  body.SetFreezeRotation(true);
  // Still until the tutorial opens.
  body.SetSimulated(false);
  auto& solid = AddBox(root, {2 * v::kPlayerHalfWidth, 2 * v::kPlayerHalfHeight}, false);
  solid.SetFriction(0);

  GameObject& feet = Child(root, "Feet");
  feet.tag = n::kFirstTriggerTag;
  // This layer is what keeps the remover from meeting the player's triggers; a new trigger child
  // needs it too.
  feet.layer = n::kPlayerPartsLayer;
  // The box is 0.8 high and centred 0.4 above the player's lower edge, so it starts exactly at the
  // soles and reaches 0.8 up from them.
  auto& feetBox = AddBox(feet, {1.2f, 0.8f}, true, {0, -v::kPlayerHalfHeight + 0.4f});
  GameObject& bodyTrigger = Child(root, "Body");
  bodyTrigger.tag = n::kSecondTriggerTag;
  bodyTrigger.layer = n::kPlayerPartsLayer;
  // Spans -0.6 to 1.2 around the player's centre, so it sits towards the head and leaves the
  // lowest part to the feet trigger.
  auto& bodyBox = AddBox(bodyTrigger, {1.4f, 1.8f}, true, {0, 0.3f});

  auto& animator = root.AddComponent<Animator>();
  animator.SetController(PlayerAnimator());
  auto& trail = root.AddComponent<TrailRenderer>();
  // The trail draws nothing until JumpTrailEmitJump::setEmit turns it on.
  trail.emitting = false;
  trail.time = 0.5f;
  GameObject& deathEffect = Child(root, "DeadParticles");
  auto& psDead = deathEffect.AddComponent<ParticleSystem>();
  // Otherwise the death effect would play as soon as the scene starts.
  psDead.main.playOnAwake = false;

  auto& jump = root.AddComponent<JumpPlayerJump>();
  auto& tilt = root.AddComponent<JumpAccelerometer>();
  // The tilt input and the jump point to each other, so both components have to exist before
  // either link is set.
  tilt.playerJump = &jump;
  root.AddComponent<JumpTrailEmitJump>().trail = &trail;
  jump.rb = &body;
  jump.anim = &animator;
  jump.jumpForce = v::kJumpForce;
  jump.PBoxCollider = &solid;
  jump.feetCollider = &feetBox;
  jump.boxCollider = &bodyBox;
  jump.jAccelerometer = &tilt;
  jump.psDead = &psDead;

  // The shots leave from just above the player's centre; the aim range's ends only give their local x.
  Transform& shootPoint = Child(root, "ShootPoint", {0, v::kShootPointY, 0}).transform;
  Transform& shootLeft = Child(root, "ShootLeft", {-v::kAimHalfRange, 0, 0}).transform;
  Transform& shootRight = Child(root, "ShootRight", {v::kAimHalfRange, 0, 0}).transform;
  return {&root, &jump, &shootPoint, &shootLeft, &shootRight};
}

GameObject& UiChild(GameObject& parent, const char* name, bool active) {
  GameObject& obj = Child(parent, name);
  // Called for its effect and not its result: RectOf returns a reference, so from here on the
  // object has its rectangle.
  RectOf(obj);
  obj.SetActive(active);
  return obj;
}

// The label itself is active; whether it is seen depends on the panel it hangs under.
Text& Label(GameObject& parent, const char* name, const char* text) {
  auto& label = UiChild(parent, name, true).AddComponent<Text>();
  label.SetText(text);
  return label;
}

}  // namespace

void BuildJumperScene(Scene& scene) {
  // Broken halves touch nothing. The spawn sensor spans a screen and more of the level: it meets the markers alone,
  // not every platform it covers. The remover leaves the player's feet and body triggers alone.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    Physics2D::IgnoreLayerCollision(n::kDebrisLayer, layer);
    // The loop goes through every layer, so one added later is ignored by the sensor as well
    // unless it is excepted here.
    if (layer != n::kMarkerLayer) Physics2D::IgnoreLayerCollision(n::kSensorLayer, layer);
  }
  Physics2D::IgnoreLayerCollision(n::kPlayerPartsLayer, n::kRemoverLayer);

  // Controllers.
  GameObject::Create(scene, "GameController").AddComponent<JumpGameController>();
  // Created early and filled in piece by piece: the player, the camera script and the panels are
  // assigned further down, once each of them exists.
  auto& ui = GameObject::Create(scene, "UIController").AddComponent<JumpUIController>();
  ui.activeSDK = v::kActiveSDK;
  GameObject::Create(scene, "GhostController").AddComponent<JumpGhostController>();
  auto& ghost = GameObject::Create(scene, "SimulateGhost").AddComponent<JumpSimulateGhost>();
  ghost.scoreList.assign(v::kGhostScoreList.begin(), v::kGhostScoreList.end());
  auto& scores = GameObject::Create(scene, "ScoreController").AddComponent<JumpScoreController>();
  GameObject::Create(scene, "InputController").AddComponent<JumpInputController>();

  PlayerParts player = BuildPlayer(scene);
  ui.player = player.jump;
  scores.player = player.jump;

  // Camera, with the remover hanging below it.
  GameObject& cameraObj = scene_parts::FlatCamera(scene, n::kCamera, v::kCameraStart, v::kCameraHalfHeight).gameObject;
  auto& lerp = cameraObj.AddComponent<JumpLerpCameraToPos>();
  ui.lerpCam = &lerp;
  // One body serves both colliders below: the remover and the sensor have none of their own, so
  // they belong to this one and travel with the camera. The z offset puts them at the level's
  // depth instead of the camera's.
  GameObject& cameraBody = Child(cameraObj, "CameraBody", {0, 0, v::kLevelZ});
  AddSensorBody(cameraBody);
  // The centre is half a height below kRemoverTop, which makes that constant the upper edge. With
  // a top of -10 and a height of 4 the centre is at -12 and the box spans -14 to -10.
  GameObject& remover = Child(cameraBody, "PlatformRemover", {0, v::kRemoverTop - v::kRemoverHeight / 2, 0});
  remover.layer = n::kRemoverLayer;
  // Twice as wide as the space between the screen sides, so objects that slide past a side are
  // still caught.
  AddBox(remover, {4 * v::kWrapInnerX, v::kRemoverHeight}, true);
  remover.AddComponent<JumpCheckingPlatformRemover>();
  // Centred at half its height, the sensor begins at the camera's centre and ends kSensorTop above
  // it. Raising kSensorTop makes it reach markers earlier, so steps are built further ahead.
  GameObject& sensor = Child(cameraBody, "SpawnSensor", {0, v::kSensorTop / 2, 0});
  sensor.tag = n::kSpawnTriggerTag;
  sensor.layer = n::kSensorLayer;
  AddBox(sensor, {v::kSensorWidth, v::kSensorTop}, true);

  // The level.
  Pictures pictures;
  // Made before the spawn controller because its transform is the parent for the starting platform
  // and is handed over as HolderObjects.
  GameObject& holder = GameObject::Create(scene, n::kHolder);
  GameObject& spawnObj = GameObject::Create(scene, "SpawnController");
  auto& spawn = spawnObj.AddComponent<JumpSpawnController>();
  spawn.Platform = PlatformTemplate(pictures);
  spawn.BrokenForm = BrokenTemplate(pictures);
  spawn.PlatformFade = PlatformFadeTemplate(pictures);
  spawn.BonusPlatform = BonusPlatformTemplate(pictures);
  spawn.BonusSpaceShip = SpaceShipPickupTemplate(pictures);
  spawn.BonusFeet = FeetTemplate(pictures);
  spawn.EnemieShip = EnemyShipTemplate(pictures);
  spawn.EnemieSpike = SpikeTemplate(pictures);
  spawn.EnemieHole = HoleTemplate(pictures);
  // Cleans up after itself: 0.5 seconds of particles, and the copy is destroyed after 1 second.
  spawn.EnemyDeadParticle = Effect("EnemyDeadParticle", 0.5f, true);
  spawn.goSpawning = MakePrefab(n::kMarker, [](GameObject& root) {
    root.layer = n::kMarkerLayer;
    // Taller than the sensor moves in a physics step on the spaceship's climb.
    AddBox(root, {2, 4}, true);
    root.AddComponent<JumpCheckingToAddPlatform>();
  });
  spawn.HolderObjects = &holder.transform;
  spawn.minX = v::kMinX;
  spawn.maxX = v::kMaxX;
  spawn.heightY = v::kStartHeightY;
  // A straight line between two speeds: halfway to kSlideSpeedLateStep the value is the mean of
  // the two.
  spawn.speedPlatformCurve = AnimationCurve::Linear(0, v::kSlideSpeedFirst, v::kSlideSpeedLateStep, v::kSlideSpeedLate);
  // Something to land on at the start, whatever the first step's draws.
  GameObject& start = Instantiate(spawn.Platform, v::kStartPlatform, Quaternion::identity(), &holder.transform);
  start.name = n::kStartPlatform;

  // Screen sides.
  GameObject& sides = GameObject::Create(scene, "ScreenSides");
  auto& wrap = sides.AddComponent<JumpColliderFollowPlayer>();
  wrap.Player = player.jump;
  wrap.startXLeft = -v::kWrapReentryX;
  wrap.startXRight = v::kWrapReentryX;
  // Each box is 2 wide and centred 1 beyond kWrapInnerX, so its inner face lies exactly at that
  // distance from the middle and its outer face 2 further out. Both are on the same object, so the
  // one JumpColliderFollowPlayer serves the two sides.
  for (float side : {-1.0f, 1.0f}) AddBox(sides, {2, v::kWrapHeight}, true, {side * (v::kWrapInnerX + 1), 0});

  // The shot power: the companion ship and the shots.
  GameObject& ship = GameObject::Create(scene, n::kCompanionShip);
  ship.transform.SetPosition(v::kPlayerStart + Vector3{0, v::kShipUpFromPlayer, 0});
  auto& shipSprite = AddSprite(ship, Picture("companion_ship", 1.2f, 1.2f));
  auto& follow = ship.AddComponent<JumpSpaceshipFollow>();
  follow.JumpPlayer = &player.root->transform;
  follow.smoothTime = v::kShipSmoothTime;
  follow.upFromPlayer = v::kShipUpFromPlayer;
  // Hidden until the power is used; its place above the player is already set, and the power
  // controller holds the object to switch it on.
  ship.SetActive(false);
  // Set here and not with the other fields of wrap because the ship did not exist at that point.
  wrap.spaceShip = &ship.transform;
  auto& power = GameObject::Create(scene, "PowerController").AddComponent<JumpPowerController>();
  power.spaceShipPlayer = &ship;
  power.mSpriteRSpaceShip = &shipSprite;
  GameObject& shots = GameObject::Create(scene, "Shoots");
  // A shot parented here takes on this scale, which is why its picture and box are only 0.05 by
  // 0.1. At a scale of 10 that would be 0.5 by 1, so the two sizes have to be changed together.
  shots.transform.SetLocalScale({v::kShotHolderScale, v::kShotHolderScale, 1});
  auto& shooter = GameObject::Create(scene, "ShootPower").AddComponent<JumpShootPower>();
  shooter.powerController = &power;
  shooter.playerPos = player.shootPoint;
  // The start is the left end of the aim range and the end is the right one; swapping them would
  // mirror the aim.
  shooter.startShootPos = player.shootLeft;
  shooter.endShootPos = player.shootRight;
  shooter.parent = &shots.transform;
  shooter.shoot = ShotTemplate(pictures);

  // Effects and sounds.
  GameObject& effects = GameObject::Create(scene, "Effects");
  auto& vfx = effects.AddComponent<JumpVFXController>();
  // No self-destruction here, since JumpVFXController::PlayFeet already destroys each copy after 2
  // seconds, well past the 0.3 seconds of the effect.
  vfx.feetVFX = Effect("FeetVFX", 0.3f, false);
  vfx.parent = &effects.transform;
  auto& sound = GameObject::Create(scene, "SoundController").AddComponent<JumpSoundController>();
  sound.playerDead = scene_parts::OneShotSound("playerDead", 2);
  sound.jumpBrokenPlatform = scene_parts::OneShotSound("jumpBrokenPlatform", 1);
  sound.jumpPlatformOne = scene_parts::OneShotSound("jumpPlatformOne", 1);
  sound.jumpPlatformTwo = scene_parts::OneShotSound("jumpPlatformTwo", 1);
  sound.jumpPlatformThree = scene_parts::OneShotSound("jumpPlatformThree", 1);
  sound.jumpPlatformFast = scene_parts::OneShotSound("jumpPlatformFast", 1);
  sound.jumpPlatformFade = scene_parts::OneShotSound("jumpPlatformFade", 1);
  sound.alienDead = scene_parts::OneShotSound("alienDead", 2);
  sound.spaceship = scene_parts::OneShotSound("spaceship", 4);
  sound.feetBonus = scene_parts::OneShotSound("feetBonus", 2);
  sound.shootBonus = scene_parts::OneShotSound("shootBonus", 1);
  sound.holeDead = scene_parts::OneShotSound("holeDead", 2);
  sound.spikeDead = scene_parts::OneShotSound("spikeDead", 4);

  // Scenery: two planets drifting behind the level (they travel with the camera), and a spinning star.
  auto& palette = GameObject::Create(scene, "ColorController").AddComponent<JumpColorController>();
  palette.colors = {{0.9f, 0.5f, 0.4f, 1}, {0.5f, 0.7f, 0.95f, 1}, {0.7f, 0.9f, 0.6f, 1}};
  for (int i = 0; i < 2; ++i) {
    GameObject& planet = Child(cameraObj, i == 0 ? "Planet" : "PlanetFar", {0, i == 0 ? 12.0f : -8.0f, 30});
    auto& planetSprite = AddSprite(planet, Picture("planet", 6, 6));
    planet.AddComponent<JumpPlanetColor>().mSpriteRenderer = &planetSprite;
    auto& drift = planet.AddComponent<JumpParallaxPlanet>();
    drift.animCurve = AnimationCurve::EaseInOut(0, -v::kViewHalfWidth, 20, v::kViewHalfWidth);
    // The second planet gets half the speed of the first, which makes it seem further away
    // although both are at the same depth.
    drift.speed = i == 0 ? 1.0f : 0.5f;
    auto& bob = planet.AddComponent<JumpParallaxPlanetVertical>();
    bob.pPlanet = &drift;
    const float y = planet.transform.LocalPosition().y;
    // Both curves begin and end at the planet's own height, so starting over causes no jump. The
    // first planet goes 12, 14, 12 or 12, 10, 12, and the second -8, -6, -8 or -8, -10, -8. They
    // span 20, the same length as the drift curve.
    bob.listAnimCurves = {AnimationCurve({{0, y}, {10, y + 2}, {20, y}}), AnimationCurve({{0, y}, {10, y - 2}, {20, y}})};
  }
  GameObject& star = Child(cameraObj, "Star", {-10, 20, 30});
  AddSprite(star, Picture("star", 2, 2));
  auto& spin = star.AddComponent<JumpRotate>();
  // 0 and 360 degrees are the same pose, so the star can begin its next turn without a visible
  // jerk.
  spin.acRotate = AnimationCurve::Linear(0, 0, spin.maxTime, 360);

  // Screens.
  GameObject& canvasObj = GameObject::Create(scene, n::kCanvas);
  canvasObj.AddComponent<Canvas>();
  RectOf(canvasObj).sizeDelta = {1080, 1920};
  GameObject& background = UiChild(canvasObj, "Background", true);
  auto& parallax = background.AddComponent<JumpParallax>();
  parallax.rect = &RectOf(background);
  // The sky slides down a fifth of the climb, so its picture lasts 10,000 units.
  parallax.animCurve = AnimationCurve::Linear(0, 0, 10000, -2000);
  // The panels start hidden and are siblings under the canvas, so JumpUIController can switch each
  // without affecting the others. The two score labels are children of this one and disappear with
  // it.
  GameObject& parentGame = UiChild(canvasObj, n::kParentGame, false);
  ui.parentGame = &parentGame;
  ui.tScore = &Label(parentGame, n::kScoreText, "0");
  ui.tGhostScore = &Label(parentGame, n::kGhostScoreText, "0");
  ui.panelTuto = &UiChild(canvasObj, n::kPanelTuto, false);
  ui.parentTuto = &UiChild(canvasObj, "ParentTuto", false);
  GameObject& timer = UiChild(canvasObj, "PanelTimer", false);
  ui.panelTimer = &timer;
  ui.tTutoTimer = &Label(timer, "TutoTimer", "");
  ui.panelEnd = &UiChild(canvasObj, n::kPanelEnd, false);
  GameObject& powerPanel = UiChild(canvasObj, n::kPanelPower, false);
  ui.panelPower = &powerPanel;
  // Sits inside the power panel, so the count is visible only while that panel is shown.
  ui.tShootNumber = &Label(powerPanel, n::kShootNumberText, "0");
}
