/*
 * Assembles the slicing scene in code: camera, match controllers, sounds, object templates, throw
 * points, kill zone, blade and screens. The helpers build templates and widgets, and
 * BuildSlicerScene creates the objects and links them by storing references in each other's
 * fields. Several components are added early and completed later, once the template, panel or
 * picture they need exists. Order therefore matters, both for these links and for components that
 * depend on another one's start or update. The screens are switched off after they have been
 * wired.
 */
#include "games/slicer/scene.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/math/quaternion.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/slicer/food_behaviour.h"
#include "games/slicer/ninja_blade.h"
#include "games/slicer/ninja_bonus_fire_controller.h"
#include "games/slicer/ninja_bonus_freeze_controller.h"
#include "games/slicer/ninja_color_controller.h"
#include "games/slicer/ninja_combo_controller.h"
#include "games/slicer/ninja_destroy_food_sliced.h"
#include "games/slicer/ninja_follow_cam.h"
#include "games/slicer/ninja_game_controller.h"
#include "games/slicer/ninja_ghost_controller.h"
#include "games/slicer/ninja_pop_angle.h"
#include "games/slicer/ninja_popup_controller.h"
#include "games/slicer/ninja_power.h"
#include "games/slicer/ninja_ref_fruit_sliced.h"
#include "games/slicer/ninja_ref_popup.h"
#include "games/slicer/ninja_ref_trails.h"
#include "games/slicer/ninja_score_controller.h"
#include "games/slicer/ninja_separate_score.h"
#include "games/slicer/ninja_simulate_ghost_v2.h"
#include "games/slicer/ninja_slice_anim.h"
#include "games/slicer/ninja_sliced_effect_controller.h"
#include "games/slicer/ninja_sound_controller.h"
#include "games/slicer/ninja_spawn_controller.h"
#include "games/slicer/ninja_splash_controller.h"
#include "games/slicer/ninja_swipe_controller.h"
#include "games/slicer/ninja_trail_behaviour.h"
#include "games/slicer/ninja_trigger_destroy.h"
#include "games/slicer/ninja_tuto_script.h"
#include "games/slicer/ninja_ui_controller.h"
#include "games/slicer/ninja_ui_score.h"
#include "games/slicer/scene_names.h"
#include "games/slicer/scene_values.h"
#include "toolkit/auto_destroy.h"
#include "toolkit/camera_shake.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/ui_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Prefab;
using engine::Vector2;
using engine::Vector3;
namespace v = slicer_scene;
namespace names = slicer_names;

using scene_parts::Child;
using scene_parts::OneShotSound;
using scene_parts::Panel;
using scene_parts::Picture;
using scene_parts::UiChild;

// The material is looked up by name, so a caller's object name can double as its look. The
// renderer is returned for callers that must keep it, as the bomb does.
engine::MeshRenderer& Look(GameObject& go, std::string_view material) {
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterial(engine::MakeMaterial(material));
  return renderer;
}

// A thrown object: a trigger sphere on a body (thrown objects pass through one another), its look and its rules.
Prefab ThrownPrefab(std::string name, FruitType type, int32_t score, Prefab explosion = nullptr) {
  // The captures are by value, so the recipe does not depend on this function's arguments after it
  // returns.
  return engine::MakePrefab(name, [name, type, score, explosion](GameObject& root) {
    root.tag = names::kFruitTag;
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetMass(v::kFoodMass);
    // Slow at the top of its arc, a food must not fall asleep there.
    body.SetSleepThreshold(0);
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(v::kFoodRadius);
    sphere.SetIsTrigger(true);
    auto& renderer = Look(root, name);
    auto& food = root.AddComponent<FoodBehaviour>();
    food.mFoodType = type;
    food.Score = score;
    // A bomb alone gets a fuse, at the top of its sphere, plus the links to its renderer and
    // explosion. For other types those fields keep their defaults and the explosion argument goes
    // unused.
    if (type == FruitType::BOMB) {
      GameObject& fuse = Child(root, "Fuse", {0, v::kFoodRadius, 0});
      fuse.AddComponent<engine::ParticleSystem>();
      food.BurningPartsHolder = &fuse;
      food.mBombRenderers.push_back(&renderer);
      food.ExplosionParts = explosion;
    }
    root.AddComponent<NinjaTriggerDestroy>();
  });
}

// The two halves of a cut object, each on its own body. Their names are composed once, not per cut.
Prefab HalvesPrefab(std::string name) {
  // The two objects get numbered names, but both halves share one material: Tuna gives TunaHalf1
  // and TunaHalf2, which both look like TunaHalf.
  return engine::MakePrefab(name + "Sliced", [halves = std::array{name + "Half1", name + "Half2"},
                                              look = name + "Half"](GameObject& root) {
    auto& parts = root.AddComponent<NinjaRefFruitSliced>();
    root.AddComponent<NinjaDestroyFoodSliced>().time = v::kHalvesLifetime;
    // Pairs the loop index with the fields to fill: half 0 sits at x = -0.25 and becomes rb1, half
    // 1 at x = 0.25 and becomes rb2. Swapping the slots would swap left and right for whoever
    // pushes the halves.
    engine::Ref<engine::Rigidbody>* slots[] = {&parts.rb1, &parts.rb2};
    for (int i = 0; i < 2; ++i) {
      GameObject& half = Child(root, halves[static_cast<size_t>(i)], {(i == 0 ? -1 : 1) * v::kHalfOffset, 0, 0});
      auto& body = half.AddComponent<engine::Rigidbody>();
      body.SetMass(v::kHalfMass);
      Look(half, look);
      *slots[i] = &body;
    }
  });
}

// A single short burst: 0.3 s of emission at 20 per second gives about 6 particles, and the last
// fade by about 0.8 s. A lifetime of 0 adds no AutoDestroy, which leaves removal to the burst's
// user; a positive one should exceed those 0.8 s or the burst is cut short.
Prefab BurstPrefab(std::string name, bool playOnAwake, float lifetime) {
  return engine::MakePrefab(name, [playOnAwake, lifetime](GameObject& root) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 0.3f;
    particles.main.startLifetime = 0.5f;
    particles.main.playOnAwake = playOnAwake;
    particles.emission.rateOverTime = 20.0f;
    if (lifetime > 0) root.AddComponent<AutoDestroy>().delayInSeconds = lifetime;
  });
}

// Wraps the toolkit's label with one fixed box of 600 by 140, so a larger font has to fit the same
// space.
engine::Text& Label(GameObject& parent, std::string name, Vector2 anchor, std::string_view text, float fontSize = 64) {
  engine::Text& label = scene_parts::Label(parent, std::move(name), anchor, {600, 140}, text);
  label.fontSize = fontSize;
  return label;
}

// A popup: its texts and picture start hidden; it grows in, overshoots a little and settles.
NinjaRefPopup& Popup(GameObject& canvas, std::string name, std::string primary, bool withSecondary, bool withChild) {
  GameObject& root = UiChild(canvas, name, {0.5f, 0.7f}, {700, 300});
  auto& popup = root.AddComponent<NinjaRefPopup>();
  // The scale peaks at 1.2 at time 0.2 and is back to 1 at 0.35; the last key repeats 1 at time 3.
  popup.acAnim = engine::AnimationCurve({{0, 0}, {0.2f, 1.2f}, {0.35f, 1}, {3, 1}});
  popup.tPrimary = &Label(root, name + "Primary", {0.5f, 0.65f}, std::move(primary));
  // The texts and the picture are hidden one by one while the root stays active, so the popup's
  // own component is not switched off with them.
  popup.tPrimary->gameObject.SetActive(false);
  // Without this flag tSecondary stays unset, and likewise child without withChild, so code using
  // a popup must allow for both being absent.
  if (withSecondary) {
    popup.tSecondary = &Label(root, name + "Secondary", {0.5f, 0.3f}, "");
    popup.tSecondary->gameObject.SetActive(false);
  }
  if (withChild) {
    auto& picture = Picture(root, name + "Picture", {0.5f, 0.5f}, {300, 300});
    picture.gameObject.AddComponent<CameraShake>().shakeAmount = 10;
    picture.gameObject.SetActive(false);
    popup.child = &picture.gameObject;
  }
  return popup;
}

}  // namespace

void BuildSlicerScene(engine::Scene& scene) {
  // --- Camera: straight at the food plane, from the blade's depth. ---
  GameObject& cameraObject = scene_parts::Root(scene, "Main Camera", v::kCameraPosition);
  engine::Camera& camera = scene_parts::MainCamera(cameraObject);
  camera.fieldOfView = v::kCameraFieldOfView;
  // This shake belongs to the camera and is handed to the shield below; the popup pictures get
  // shakes of their own.
  auto& cameraShake = cameraObject.AddComponent<CameraShake>();
  cameraShake.shakeAmount = v::kShieldShakeAmount;

  // --- Match controllers (the freeze captures the time scale the game controller's start sets, so it comes
  // after it). ---
  GameObject& controllers = GameObject::Create(scene, "NinjaGameController");
  auto& game = controllers.AddComponent<NinjaGameController>();
  game.gameId = kSlicerGameId;
  // A challenge has an opponent and reports to the host; training clears it.
  game.withIA = true;
  // The shield is linked in two steps: the camera shake here, and its gauge picture once the power
  // panel has been built.
  auto& power = controllers.AddComponent<NinjaPower>();
  power.count = v::kShieldCharges;
  power.camShake = &cameraShake;
  game.mNinjaPower = &power;
  controllers.AddComponent<NinjaScoreController>();
  controllers.AddComponent<NinjaComboController>();
  controllers.AddComponent<NinjaGhostController>();
  auto& ghost = controllers.AddComponent<NinjaSimulateGhostV2>();
  ghost.scoreList.assign(v::kGhostScoreList.begin(), v::kGhostScoreList.end());
  // Maps a target score to a number of timeline slots, from 10 slots at 3 points to 90 at 100. A
  // target of 50 gives 10 + 47 * 80 / 97, about 49 slots.
  ghost.acTimeOverScore = engine::AnimationCurve::Linear(v::kSmallTarget, v::kSlotsForSmallTarget, v::kLargeTarget,
                                                         v::kSlotsForLargeTarget);
  // Kept by reference because its templates, throw points and delay curve are filled in further
  // down.
  auto& spawner = controllers.AddComponent<NinjaSpawnController>();
  controllers.AddComponent<NinjaBonusFreezeController>();
  auto& fire = controllers.AddComponent<NinjaBonusFireController>();
  auto& colours = controllers.AddComponent<NinjaColorController>();
  colours.cOctopus = Color(0.6f, 0.2f, 0.8f, 1);
  colours.cShrimp = Color(1, 0.5f, 0.4f, 1);
  colours.cTuna = Color(0.8f, 0.1f, 0.2f, 1);
  colours.cSalmon = Color(1, 0.6f, 0.3f, 1);
  colours.cCrab = Color(0.9f, 0.3f, 0.1f, 1);
  colours.cKelpGold = Color(1, 0.84f, 0, 1);
  // The round text uses these two as well: the player's colour on even spawn indexes and the
  // ghost's on odd ones.
  colours.cPlayer = Color(0.2f, 0.6f, 1, 1);
  colours.cGhost = Color(1, 0.3f, 0.3f, 1);
  controllers.AddComponent<NinjaPopupController>();

  // --- Sounds. ---
  GameObject& soundRoot = GameObject::Create(scene, "Sounds");
  auto& sounds = soundRoot.AddComponent<NinjaSoundController>();
  sounds.SlashPrefab = OneShotSound("Slash", 0.3f);
  sounds.ComboPrefab = OneShotSound("Combo", 0.8f);
  sounds.ExplosionPrefab = OneShotSound("Explosion", 1.5f);
  sounds.GongPrefab = OneShotSound("Gong", 3);
  sounds.SplashPrefab = OneShotSound("Splash", 0.4f);
  sounds.SwooshPrefab = OneShotSound("Swoosh", 0.3f);
  sounds.HajimePrefab = OneShotSound("Hajime", 1);
  sounds.SplashFailFruit = OneShotSound("SplashFail", 0.6f);
  sounds.ShieldBomb = OneShotSound("ShieldBomb", 1);
  // Unlike the one-shot templates above, the music is a looping source that lives in the scene;
  // listing it in audios is what gives the sound controller a link to it.
  auto& music = Child(soundRoot, "Music").AddComponent<engine::AudioSource>();
  music.clip = engine::AudioClip::Create("Music", 120);
  music.loop = true;
  sounds.audios.push_back(&music);

  // --- Templates. ---
  const Prefab explosion = BurstPrefab("Explosion", false, 0);
  spawner.octopus = ThrownPrefab(names::kOctopus, FruitType::OCTOPUS, v::kOctopusScore);
  spawner.shrimp = ThrownPrefab(names::kShrimp, FruitType::SHRIMP, v::kShrimpScore);
  spawner.tuna = ThrownPrefab(names::kTuna, FruitType::TUNA, v::kTunaScore);
  spawner.salmon = ThrownPrefab(names::kSalmon, FruitType::SALMON, v::kSalmonScore);
  spawner.crab = ThrownPrefab(names::kCrab, FruitType::CRAB, v::kCrabScore);
  spawner.kelpGold = ThrownPrefab(names::kKelpGold, FruitType::KELP_GOLD, v::kGoldScore);
  spawner.kelpGoldFreeze = ThrownPrefab(names::kKelpGoldFreeze, FruitType::KELP_GOLD_FREEZE, 0);
  spawner.kelpGoldFire = ThrownPrefab(names::kKelpGoldFire, FruitType::KELP_GOLD_FIRE, 0);
  spawner.bomb = ThrownPrefab(names::kBomb, FruitType::BOMB, 0, explosion);
  // Each thrown template but the bomb has a matching pair of halves. Both are built from the same
  // name constant, so a renamed food keeps its two looks in step.
  spawner.octopusSliced = HalvesPrefab(names::kOctopus);
  spawner.shrimpSliced = HalvesPrefab(names::kShrimp);
  spawner.tunaSliced = HalvesPrefab(names::kTuna);
  spawner.salmonSliced = HalvesPrefab(names::kSalmon);
  spawner.crabSliced = HalvesPrefab(names::kCrab);
  spawner.kelpGoldSliced = HalvesPrefab(names::kKelpGold);
  spawner.kelpGoldFreezeSliced = HalvesPrefab(names::kKelpGoldFreeze);
  spawner.kelpGoldFireSliced = HalvesPrefab(names::kKelpGoldFire);
  // The tutorial throws the entries from the third on: tuna, salmon and crab.
  spawner.BasicFoodPrefabs = {spawner.octopus, spawner.shrimp, spawner.tuna, spawner.salmon, spawner.crab};
  // These fields reuse the templates made above, so they must be set after them or they would hold
  // empty templates.
  spawner.BuffFirePrefab = spawner.kelpGoldFire;
  spawner.BuffFreezePrefab = spawner.kelpGoldFreeze;
  spawner.NerfPrefab = spawner.bomb;
  // The delay falls in a straight line from 0.8 s at wave 0 to 0.4 s at wave 19; wave 10 gets 0.8
  // - 0.4 * 10 / 19, about 0.59 s.
  spawner.acSpeedByRound =
      engine::AnimationCurve::Linear(0, v::kFirstWaveDelay, v::kLastWave, v::kLastWaveDelay);
  // The fire item's salvos are mostly gold, with a shrimp between, so "More food!" is a reward and a test.
  fire.foodsToSpawn = {spawner.kelpGold, spawner.shrimp, spawner.kelpGold};

  // --- Throw points under the holder of thrown objects. ---
  GameObject& thrownHolder = GameObject::Create(scene, names::kThrown);
  // The throw points become children of this holder too, so code that walks its children meets
  // them as well as the thrown objects.
  spawner.spawnParent = &thrownHolder.transform;
  auto throwPoint = [&](std::string name, float x) {
    GameObject& point = Child(thrownHolder, std::move(name), {x, v::kThrowLineY, 0});
    // A positive turn about z tips the up direction toward negative x. The point at x = 4 turns by
    // 6 degrees and so leans left, the one at x = -4 by -6 degrees and leans right, both toward
    // the middle.
    point.transform.SetLocalRotation(engine::Quaternion::Euler(0, 0, x * v::kThrowLeanPerMetre));
    return engine::Ref<NinjaPopAngle>(&point.AddComponent<NinjaPopAngle>());
  };
  // Points are added in array order because groups choose them by index; reordering kSpawnX would
  // change which places a group uses.
  for (size_t i = 0; i < v::kSpawnX.size(); ++i)
    spawner.spawns.push_back(throwPoint("Spawn" + std::to_string(i), v::kSpawnX[i]));
  for (size_t i = 0; i < v::kSpawnUpX.size(); ++i)
    spawner.spawnsUp.push_back(throwPoint("SpawnUp" + std::to_string(i), v::kSpawnUpX[i]));

  // --- The kill zone below it all. ---
  GameObject& killZone = GameObject::Create(scene, "KillZone");
  killZone.tag = names::kKillZoneTag;
  killZone.transform.SetPosition(v::kKillZoneCentre);
  // The box is 4 high around y = -17, so it spans -19 to -15. It has no body of its own; the
  // thrown objects and halves bring theirs.
  auto& killBox = killZone.AddComponent<engine::BoxCollider>();
  killBox.SetSize(v::kKillZoneSize);
  killBox.SetIsTrigger(true);

  // --- Effects. ---
  GameObject& splashHolder = GameObject::Create(scene, "Splashes");
  // The component sits with the other controllers, while the splashes it makes have a separate
  // holder.
  auto& splashes = controllers.AddComponent<NinjaSplashController>();
  splashes.splashParent = &splashHolder.transform;
  // Plays by itself and is removed after 1 s, just after its last particles have faded at about
  // 0.8 s.
  splashes.splash = BurstPrefab("Splash", true, 1);

  // --- Swipe, trail and blade (the blade reads the swipe's state in the same frame, so it comes after it). ---
  GameObject& swipeObject = GameObject::Create(scene, "NinjaSwipeController");
  auto& swipe = swipeObject.AddComponent<NinjaSwipeController>();
  GameObject& trailObject = GameObject::Create(scene, "Trail");
  trailObject.AddComponent<NinjaTrailBehaviour>().cam = &camera;
  auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
  // Emission starts off, so no streak is drawn until something turns it on. The width then tapers
  // from 0.15 m to nothing at the tail.
  trail.emitting = false;
  trail.time = v::kTrailTime;
  trail.startWidth = v::kTrailWidth;
  trail.endWidth = 0;
  trail.SetSharedMaterial(engine::MakeMaterial("Trail"));
  auto& trails = trailObject.AddComponent<NinjaRefTrails>();
  trails.mainTrail = &trail;
  // Despite the field's name this is the live trail object in the scene, not a template; nft
  // points to the component on that same object.
  swipe.TrailPrefab = &trailObject;
  swipe.nft = &trails;
  GameObject& bladeObject = GameObject::Create(scene, "Blade");
  auto& bladeSphere = bladeObject.AddComponent<engine::SphereCollider>();
  // With a food's radius of 0.5 m, the blade touches a food once their centres are within 0.85 m.
  // Changing either radius changes how forgiving a swipe is.
  bladeSphere.SetRadius(v::kBladeRadius);
  bladeSphere.SetIsTrigger(true);
  // The collider starts disabled, so the blade touches nothing until it is enabled.
  bladeSphere.SetEnabled(false);
  bladeObject.AddComponent<NinjaBlade>();

  // --- Screens. ---
  GameObject& canvasObject = GameObject::Create(scene, names::kCanvas);
  canvasObject.AddComponent<engine::Canvas>();
  auto& ui = canvasObject.AddComponent<NinjaUIController>();
  // Talk to the host (the launcher's challenges need the events).
  ui.activeSDK = true;

  GameObject& panelInGame = Panel(canvasObject, names::kPanelInGame);
  ui.panelInGame = &panelInGame;
  // Both sprites are set before the loop below, which gives each icon LifeOff, the look for a life
  // not yet lost.
  ui.LifeOff = engine::MakeSprite("LifeOff");
  ui.LifeOn = engine::MakeSprite("LifeOn");
  engine::Ref<engine::Image>* lives[] = {&ui.Life1, &ui.Life2, &ui.Life3};
  for (int i = 0; i < 3; ++i) {
    // The icons stand left to right at 0.62, 0.74 and 0.86 of the panel's width, in the order
    // UpdateLife turns them on.
    auto& icon = Picture(panelInGame, "Life" + std::to_string(i + 1), {0.62f + 0.12f * static_cast<float>(i), 0.95f},
                         {110, 110});
    icon.sprite = ui.LifeOff;
    *lives[i] = &icon;
  }
  // Left empty here; SetTextTurn fills in the text and colour.
  ui.timeText = &Label(panelInGame, "TimeText", {0.5f, 0.88f}, "", 40);

  GameObject& panelScore = Panel(canvasObject, names::kPanelScore);
  ui.panelScore = &panelScore;
  // This component sits on the score panel but also writes the final score on the end panel, so
  // its third label is linked when that panel is built.
  auto& uiScore = panelScore.AddComponent<NinjaUIScore>();
  ui.uiScore = &uiScore;
  uiScore.tPlayer = &Label(panelScore, names::kPlayerScore, {0.15f, 0.95f}, "0");
  uiScore.tGhost = &Label(panelScore, names::kGhostScore, {0.4f, 0.95f}, "0");
  auto& bar = panelScore.AddComponent<NinjaSeparateScore>();
  bar.max = v::kBarWidth;
  // The keys run from -50 points, shifting by -500, to 50 points, shifting by 500, which is half
  // the bar. A difference of 20 points gives a shift of 200.
  bar.acScore = engine::AnimationCurve::Linear(-v::kBarWidth / (2 * v::kBarShiftPerPoint), -v::kBarWidth / 2,
                                               v::kBarWidth / (2 * v::kBarShiftPerPoint), v::kBarWidth / 2);
  // This array and the names below are matched by index, so an entry moved in one must move in the
  // other. All six pictures start with the same anchor and a size of 500 by 40.
  engine::Ref<engine::RectTransform>* barParts[] = {&bar.rtPlayerScore, &bar.rtGhostScore, &bar.rtMiddleRef,
                                                    &bar.rtMiddleThunder, &bar.rtPlayerHalo, &bar.rtGhostHalo};
  const char* barNames[] = {"BarPlayer", "BarGhost", "BarMiddle", "BarThunder", "HaloPlayer", "HaloGhost"};
  for (int i = 0; i < 6; ++i)
    *barParts[i] = &engine::RectOf(Picture(panelScore, barNames[i], {0.5f, 0.9f}, {v::kBarWidth / 2, 40}).gameObject);

  GameObject& panelTuto = Panel(canvasObject, names::kPanelTuto);
  ui.panelTuto = &panelTuto;
  Label(panelTuto, "TutoText", {0.5f, 0.75f}, "Swipe to slice!");
  Picture(panelTuto, "TutoHand", {0.5f, 0.35f}, {160, 160}).gameObject.AddComponent<NinjaTutoScript>();

  GameObject& panelDecount = Panel(canvasObject, names::kPanelDecountTimer);
  ui.panelDecountTimer = &panelDecount;
  // Starts with the countdown's first number, so the panel already reads correctly before the
  // coroutine writes to it.
  ui.textDecount = &Label(panelDecount, names::kTextDecount, {0.5f, 0.55f}, "3", 160);

  GameObject& panelEnd = Panel(canvasObject, names::kPanelEnd);
  ui.panelEnd = &panelEnd;
  // The starting text has the same form as the one NinjaUIScore writes, so the two should be
  // changed together.
  uiScore.tEndPlayer = &Label(panelEnd, names::kEndScore, {0.5f, 0.5f}, "0 sushi made");

  GameObject& panelLastRound = Panel(canvasObject, names::kPanelLastRound);
  ui.panelLastRound = &panelLastRound;
  ui.textLastRound = &Label(panelLastRound, "TextLastRound", {0.5f, 0.6f}, "Last round!");

  // ShowPowerPanel turns this on when the game controller has withPower set; otherwise it stays
  // hidden, gauge included.
  GameObject& panelPower = Panel(canvasObject, names::kPanelPower);
  ui.panelPower = &panelPower;
  auto& gauge = Picture(panelPower, "ShieldGauge", {0.88f, 0.1f}, {180, 180});
  // The fill amount has a visible effect on a Filled image, so the type is set along with it. The
  // gauge starts empty, matching a shield with no charges.
  gauge.type = engine::Image::Type::Filled;
  gauge.SetFillAmount(0);
  power.mFilledImage = &gauge;

  // Before the host picks the mode the screen shows the food plane alone; the screens switch their panels on.
  for (GameObject* panel : {&panelInGame, &panelScore, &panelTuto, &panelDecount, &panelEnd, &panelLastRound,
                            &panelPower})
    panel->SetActive(false);

  // Popups, one at a time.
  auto& popups = *controllers.GetComponent<NinjaPopupController>();
  // Popups are made after the screens are switched off and are not in that list: their roots stay
  // active and their parts are hidden instead.
  popups.kelpGold = &Popup(canvasObject, "PopupGold", "Gold!", false, false);
  popups.kelpFreeze = &Popup(canvasObject, "PopupFreeze", "Freeze!", false, false);
  popups.kelpBomb = &Popup(canvasObject, "PopupBomb", "Boom!", false, false);
  popups.kelpShieldBomb = &Popup(canvasObject, "PopupShieldBomb", "Shield!", false, true);
  // The combo popup starts with both texts empty, so its wording has to be set when it is shown.
  popups.combo = &Popup(canvasObject, "PopupCombo", "", true, true);

  // Slice marks over the cuts.
  GameObject& marks = Panel(canvasObject, "SliceEffects");
  auto& sliceEffects = controllers.AddComponent<NinjaSlicedEffectController>();
  sliceEffects.sliceEffectParent = &marks.transform;
  sliceEffects.sliceEffectPrefab = engine::MakePrefab("SliceMark", [](GameObject& root) {
    auto& rect = engine::RectOf(root);
    rect.sizeDelta = {40, 260};
    auto& image = root.AddComponent<engine::Image>();
    // Keeps the mark from catching touches meant for what lies under it.
    image.raycastTarget = false;
    image.sprite = engine::MakeSprite("SliceMark");
    root.AddComponent<NinjaFollowCam>().iSlice = &image;
    auto& anim = root.AddComponent<NinjaSliceAnim>();
    // The mark grows from 0.2 to full size at 0.1 s and shrinks to nothing at 0.3 s. The last key
    // equals maxTime below; change them together, or the mark ends early or lingers at its final
    // value.
    anim.animSlice = engine::AnimationCurve({{0, 0.2f}, {0.1f, 1}, {0.3f, 0}});
    anim.maxTime = 0.3f;
  });
}
