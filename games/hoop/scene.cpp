/*
 * Builds the whole hoop match in code: camera, controllers, sounds, court, hoop, both balls,
 * screens, popup and skins. Controllers come first and receive pointers to balls, colliders and
 * effects as those are created further down, so a block often completes a component made much
 * earlier. Positions, sizes and most physics values come from scene_values, and object names that
 * are shared come from scene_names. Nothing is played here: the function leaves a wired scene with
 * its panels hidden, and the UI controller and the components take over from there.
 */
#include "games/hoop/scene.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/hoop/ball.h"
#include "games/hoop/ball_player.h"
#include "games/hoop/color_particle_combo.h"
#include "games/hoop/combo_script.h"
#include "games/hoop/detect_ground.h"
#include "games/hoop/finger_trail.h"
#include "games/hoop/follow_ball.h"
#include "games/hoop/hoop_child_particle_ref.h"
#include "games/hoop/hoop_color_ball.h"
#include "games/hoop/hoop_detect_collision.h"
#include "games/hoop/hoop_game_controller.h"
#include "games/hoop/hoop_hoop_controller.h"
#include "games/hoop/hoop_ia_controller.h"
#include "games/hoop/hoop_power.h"
#include "games/hoop/hoop_power_controller.h"
#include "games/hoop/hoop_rotate_ball.h"
#include "games/hoop/scene_names.h"
#include "games/hoop/scene_values.h"
#include "games/hoop/hoop_score_controller.h"
#include "games/hoop/hoop_shader_ball_render_queue.h"
#include "games/hoop/hoop_shader_controller.h"
#include "games/hoop/hoop_shader_script.h"
#include "games/hoop/hoop_sound_controller.h"
#include "games/hoop/hoop_sound_controller_bis.h"
#include "games/hoop/hoop_swipe_controller.h"
#include "games/hoop/hoop_swipe_tuto.h"
#include "games/hoop/hoop_timer_controller.h"
#include "games/hoop/hoop_ui_controller.h"
#include "games/hoop/hoop_visual_controller.h"
#include "games/hoop/popup_scipt.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/ui_parts.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace v = hoop_scene;
namespace names = hoop_names;

using scene_parts::Box;
using scene_parts::Child;
using scene_parts::Panel;
using scene_parts::Picture;
using scene_parts::UiChild;

// The position is relative to the parent, so a trigger hung on the hoop travels with it. The last
// argument of Box makes it a trigger, which reports a ball without stopping it.
GameObject& Trigger(GameObject& parent, std::string name, std::string tag, Vector3 local, Vector3 size) {
  GameObject& go = Child(parent, std::move(name), local);
  go.tag = std::move(tag);
  Box(go, size, true);
  return go;
}

engine::MaterialRef Material(std::string name) { return engine::MakeMaterial(std::move(name)); }

engine::Text& Label(GameObject& parent, std::string name, engine::Vector2 anchor, std::string_view text) {
  return scene_parts::Label(parent, std::move(name), anchor, {400, 120}, text);
}

// The aura that shows a ball's coming combo level: two particle systems with their own materials.
engine::Prefab AuraPrefab() {
  // The builder captures nothing, so it depends on no local of the scene build and can make an
  // aura at any time. Both balls are given the same prefab.
  return engine::MakePrefab("BallAura", [](GameObject& root) {
    auto& outside = root.AddComponent<engine::ParticleSystem>();
    GameObject& innerObject = GameObject::Create(root.GetScene(), "Inside");
    innerObject.transform.SetParent(&root.transform, false);
    auto& inside = innerObject.AddComponent<engine::ParticleSystem>();
    auto& colours = root.AddComponent<ColorParticleCombo>();
    colours.outside = &outside;
    colours.inside = &inside;
    colours.outsideMaterial = engine::MakeMaterial("AuraOutside", "Particles/Aura");
    colours.insideMaterial = engine::MakeMaterial("AuraInside", "Particles/Aura");
    auto& sizes = root.AddComponent<HoopChildParticleRef>();
    sizes.ps = &outside;
    sizes.mmc = 0.6f;
    sizes.mmcChild = 0.4f;
    sizes.mmcBasket = 1.2f;
    sizes.mmcBasketChild = 0.9f;
    root.AddComponent<FollowBall>();
  });
}

// Shared by both balls so that they have the same mass, radius and bounce. The collider goes out
// through the reference because the return value is already the body; the game controller needs
// the colliders later.
engine::Rigidbody& BallBody(GameObject& go, engine::Collider*& colliderOut) {
  auto& body = go.AddComponent<engine::Rigidbody>();
  body.SetMass(v::kBallMass);
  // A kinematic body ignores gravity and forces, so the ball rests at its start until this is
  // switched off.
  body.SetIsKinematic(true);
  body.SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
  auto& sphere = go.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(v::kBallRadius);
  engine::PhysicMaterial bounce;
  bounce.bounciness = v::kBallBounciness;
  // Average takes the mean of the two touching bounce values when the other surface combines the
  // same way: 0.8 against 0.4 would give 0.6.
  bounce.bounceCombine = engine::PhysicMaterialCombine::Average;
  sphere.SetMaterial(bounce);
  colliderOut = &sphere;
  return body;
}

}  // namespace

// Each call creates a full new set of objects. References to components such as swipe, timer and
// game are taken early and used near the end, so adding further components must not move the
// existing ones.
void BuildHoopScene(engine::Scene& scene) {
  // --- Camera: behind the ball line, looking at the hoop. ---
  scene_parts::MainCamera(scene_parts::Root(scene, "Main Camera", v::kCameraPosition)).fieldOfView =
      v::kCameraFieldOfView;

  // --- Match controllers. ---
  GameObject& controllers = GameObject::Create(scene, "HoopGameController");
  auto& game = controllers.AddComponent<HoopGameController>();
  game.gameId = "kelp_hoop";
  // A challenge has an opponent: its events go to the host. Training clears it.
  game.withIA = true;
  auto& timer = controllers.AddComponent<HoopTimerController>();
  timer.redTime = Color(1, 0.2f, 0.2f, 1);
  timer.whiteTime = Color::white();
  controllers.AddComponent<HoopScoreController>();
  auto& ia = controllers.AddComponent<HoopIAController>();
  auto& swipe = controllers.AddComponent<HoopSwipeController>();
  // A straight line through the origin with slope kSwipeTurnPerLean: a lean of 0 turns nothing,
  // and 45 gives 45 times the slope, mirrored for -45.
  swipe.curveSwipe = engine::AnimationCurve::Linear(-90, -90 * v::kSwipeTurnPerLean, 90, 90 * v::kSwipeTurnPerLean);
  // The throw's force acts for one physics step: the speed it gives is force x step / mass.
  static_assert(v::kShortestSwipe == HoopSwipeController::kMinSwipePixels);
  // For example, a mass of 0.5 and a step of 0.02 give a factor of 25, so a speed of 10 needs a
  // force of 250. The step is read once here; changing it afterwards would change the speed of
  // every throw.
  const float forcePerSpeed = v::kBallMass / engine::Rt().time.FixedDeltaTime();
  // The curve starts at the shortest swipe the controller accepts, which the assertion above ties
  // to the same number, so the weakest valid swipe gets exactly the lowest speed.
  swipe.curveForce = engine::AnimationCurve::Linear(v::kShortestSwipe, v::kThrowSpeedAtShortestSwipe * forcePerSpeed,
                                                    v::kMaxSwipe, v::kThrowSpeedAtMaxSwipe * forcePerSpeed);
  // Longer swipes get a smaller value: 100 gives 70, 800 gives 60 and 1500 gives 50.
  swipe.curveAngle = engine::AnimationCurve::Linear(100, 70, 1500, 50);
  auto& shader = controllers.AddComponent<HoopShaderController>();
  shader.combo1MainColor = Color(1, 0.55f, 0.1f, 1);
  shader.combo1TrailColor = Color(1, 0.8f, 0.3f, 1);
  shader.combo2MainColor = Color(0.2f, 0.6f, 1, 1);
  shader.combo2TrailColor = Color(0.5f, 0.8f, 1, 1);
  shader.combo3MainColor = Color(0.3f, 1, 0.4f, 1);
  shader.combo3TrailColor = Color(0.6f, 1, 0.7f, 1);
  shader.combo4MainColor = Color(0.8f, 0.3f, 1, 1);
  shader.combo4TrailColor = Color(0.9f, 0.6f, 1, 1);
  shader.combo5MainColor = Color(1, 0.2f, 0.3f, 1);
  shader.combo5TrailColor = Color(1, 0.9f, 0.2f, 1);
  shader.comboPowerMainColor = Color(1, 0.84f, 0, 1);
  shader.comboPowerTrailColor = Color(1, 1, 0.6f, 1);
  auto& ballColours = controllers.AddComponent<HoopColorBall>();
  ballColours.mainColorPlayer = Color(0.95f, 0.45f, 0.1f, 1);
  ballColours.goldColorPlayer = Color(1, 0.84f, 0, 1);
  ballColours.whiteLinePlayer = Color::white();
  ballColours.grayLinePlayer = Color(0.5f, 0.5f, 0.5f, 1);
  auto& soundsBis = controllers.AddComponent<HoopSoundControllerBis>();
  soundsBis.BonusPrefab = scene_parts::OneShotSound("Bonus", 1.5f);
  soundsBis.ExploPrefab = scene_parts::OneShotSound("Explosion", 1.5f);

  // --- Sounds. ---
  GameObject& soundRoot = GameObject::Create(scene, "Sounds");
  auto& sounds = soundRoot.AddComponent<HoopSoundController>();
  // HoopUIController::Start asks this controller for the main theme, so the source must be wired
  // before the scene starts.
  sounds.MainTheme = &scene_parts::SourceChild(soundRoot, "MainTheme", 120, true);
  sounds.launch = &scene_parts::SourceChild(soundRoot, "Launch", 0.4f, false);
  sounds.launchCombo = &scene_parts::SourceChild(soundRoot, "LaunchCombo", 0.5f, false);
  sounds.basket = &scene_parts::SourceChild(soundRoot, "Basket", 0.8f, false);
  sounds.ground = &scene_parts::SourceChild(soundRoot, "Ground", 0.3f, false);

  // --- Court: ground trigger, floor, side walls. ---
  GameObject& ground = GameObject::Create(scene, "Ground");
  ground.transform.SetPosition(v::kGroundCentre);
  // Two boxes share the ground's work: this trigger carries DetectGround and notices the ball,
  // while the separate floor below is solid and has no script.
  Box(ground, v::kGroundSize, true);
  ground.AddComponent<DetectGround>();
  GameObject& floor = GameObject::Create(scene, "Floor");
  floor.transform.SetPosition(v::kFloorCentre);
  Box(floor, v::kFloorSize, false);
  // Gives two mirrored walls, at -kWallX and +kWallX.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = GameObject::Create(scene, side < 0 ? "WallLeft" : "WallRight");
    wall.transform.SetPosition({side * v::kWallX, 5, v::kGroundCentre.z});
    // The walls are triggers as well, so a ball is noticed but not bounced back.
    Box(wall, v::kWallSize, true);
    // The same script serves ground and walls; this flag tells it which of them was touched.
    wall.AddComponent<DetectGround>().isWallLeftRight = true;
  }

  // --- The hoop: rim, backboard, net, triggers, aim points. ---
  GameObject& hoopObject = GameObject::Create(scene, names::kHoop);
  hoopObject.transform.SetPosition(v::kHoopStart);
  auto& hoop = hoopObject.AddComponent<HoopHoopController>();
  // The controller gets the hoop's own root transform. Rim, backboard, net, triggers and aim
  // points are children of it, so they keep their places relative to a moving hoop.
  hoop.tHoop = &hoopObject.transform;
  hoop.speed = v::kHoopSpeed;
  hoop.minX = v::kHoopMinX;
  hoop.maxX = v::kHoopMaxX;
  hoop.minY = v::kHoopMinY;
  hoop.maxY = v::kHoopMaxY;
  hoop.normalY = v::kHoopNormalY;
  hoop.animator = &hoopObject.AddComponent<engine::Animator>();
  engine::PhysicMaterial rimBounce;
  rimBounce.bounciness = v::kRimBounciness;
  // A single sphere or box has no hole, so the rim is a ring of small spheres. Segment 0 sits at
  // (radius, 0, 0), and the one a quarter of the way round, if the count divides by four, at (0,
  // 0, radius).
  for (int i = 0; i < v::kRimSegments; ++i) {
    const float a = 2 * engine::Mathf::PI * static_cast<float>(i) / v::kRimSegments;
    GameObject& segment = Child(hoopObject, "Rim" + std::to_string(i),
                                {v::kRimRadius * std::cos(a), 0, v::kRimRadius * std::sin(a)});
    auto& sphere = segment.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(v::kRimTubeRadius);
    sphere.SetMaterial(rimBounce);
    // Each segment has its own collider, so each needs its own collision script.
    segment.AddComponent<HoopDetectCollision>();
  }
  GameObject& rimMesh = Child(hoopObject, names::kRimMesh);
  auto& rimRenderer = rimMesh.AddComponent<engine::MeshRenderer>();
  rimRenderer.SetSharedMaterial(Material("HoopRipple"));
  auto& ripple = rimMesh.AddComponent<HoopShaderScript>();
  // Starts at full strength, is still at 0.8 after 0.2 and fades to 0 at 1.
  ripple.mCurve = engine::AnimationCurve({{0, 1}, {0.2f, 0.8f}, {1, 0}});
  hoop.sShader = &ripple;
  GameObject& backboard = Child(hoopObject, "Backboard", v::kBackboardCentre);
  // Solid, unlike the triggers below, so the ball can rebound from it.
  Box(backboard, v::kBackboardSize, false);
  backboard.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Material("Backboard"));
  Child(hoopObject, "Net", {0, -0.3f, 0}).AddComponent<engine::MeshRenderer>().SetSharedMaterial(
      Material("Net"));
  Trigger(hoopObject, "FirstTrigger", "FirstTrigger", v::kFirstTriggerCentre, v::kFirstTriggerSize);
  Trigger(hoopObject, "SecondTrigger", "SecondTrigger", v::kSecondTriggerCentre, v::kSecondTriggerSize);
  // Heights are measured from the rim's plane at 0. This slab spans 0.7 to 1.1, DoorDetector -0.1
  // to 0 and HoopNotInside -1.15 to -0.85, so a ball dropping through the hoop crosses them in
  // that order.
  Trigger(hoopObject, "RenderQueue", "RenderQueue", {0, 0.9f, 0}, {2, 0.4f, 2});
  Trigger(hoopObject, "HoopNotInside", "HoopNotInside", {0, -1.0f, 0}, {2, 0.3f, 2});
  Trigger(hoopObject, "DoorDetector", "DoorDetector", {0, -0.05f, 0}, {1.0f, 0.1f, 1.0f});
  // Lies at the hoop's origin, the centre of the rim, and is the opponent's aim point for a hit.
  GameObject& target = Child(hoopObject, "Target");
  Child(target, "Mark");
  // Aim points for a deliberate miss, the same distance to either side. As children of the hoop
  // they stay beside it wherever it moves.
  GameObject& missLeft = Child(hoopObject, "MissLeft", {-v::kMissOffsetX, 0, 0});
  GameObject& missRight = Child(hoopObject, "MissRight", {v::kMissOffsetX, 0, 0});

  // --- Trails and auras. ---
  GameObject& auraParent = GameObject::Create(scene, "Auras");
  // A root object of its own, given to both balls as parentBall: what is parented here does not
  // inherit a ball's spin.
  GameObject& fingerTrailObject = GameObject::Create(scene, "FingerTrail");
  auto& fingerTrail = fingerTrailObject.AddComponent<FingerTrail>();
  fingerTrail.trail = &fingerTrailObject.AddComponent<engine::TrailRenderer>();
  // Stays off until something turns it on, so no line is drawn before a swipe.
  fingerTrail.trail->emitting = false;
  const engine::Prefab aura = AuraPrefab();

  // --- The player's ball. ---
  GameObject& playerObject = GameObject::Create(scene, names::kPlayerBall);
  playerObject.tag = "Player";
  // The player's ball is also pitched at the start; the opponent's gets just the position.
  playerObject.transform.SetPositionAndRotation(v::kBallStart, engine::Quaternion::Euler(v::kPlayerBallPitch, 0, 0));
  engine::Collider* playerCollider = nullptr;
  BallBody(playerObject, playerCollider);
  auto& playerRenderer = playerObject.AddComponent<engine::MeshRenderer>();
  playerRenderer.SetSharedMaterial(Material("BallPlayer"));
  auto& playerTrail = playerObject.AddComponent<engine::TrailRenderer>();
  playerTrail.SetSharedMaterial(Material("BallPlayerTrail"));
  auto& playerCombo = playerObject.AddComponent<ComboScript>();
  // ComboScript and BallPlayer hold the same trail renderer, so a change made by one is seen by
  // the other.
  playerCombo.trail = &playerTrail;
  auto& player = playerObject.AddComponent<BallPlayer>();
  player.prefabParticle = aura;
  player.parentBall = &auraParent.transform;
  player.trail = &playerTrail;
  auto& power = playerObject.AddComponent<HoopPower>();
  // Points at the renderer that the skin controller also changes; keep both in mind when replacing
  // the ball's material.
  power.meshRenderer = &playerRenderer;
  playerObject.AddComponent<HoopRotateBall>();
  auto& playerQueue = playerObject.AddComponent<HoopShaderBallRenderQueue>();
  // The two render queues decide whether the ball is drawn before or after the hoop's parts; the
  // inside value is for a ball within the hoop.
  playerQueue.initialValue = v::kBallQueue;
  playerQueue.targetValue = v::kBallQueueInside;
  // The swipe controller was made before the balls existed, so its ball pointers are filled in
  // once each ball is ready.
  swipe.bPlayer = &player;

  // --- The opponent's ball and figure. ---
  GameObject& iaObject = GameObject::Create(scene, names::kOpponentBall);
  iaObject.tag = "IA";
  iaObject.transform.SetPosition(v::kBallStart);
  engine::Collider* iaCollider = nullptr;
  BallBody(iaObject, iaCollider);
  iaObject.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Material("BallIA"));
  auto& iaTrail = iaObject.AddComponent<engine::TrailRenderer>();
  iaTrail.SetSharedMaterial(Material("BallIATrail"));
  auto& iaCombo = iaObject.AddComponent<ComboScript>();
  iaCombo.trail = &iaTrail;
  auto& iaBall = iaObject.AddComponent<Ball>();
  // The opponent aims at transforms rather than fixed points, so its targets follow the hoop.
  iaBall.TargetObjectTF = &target.transform;
  iaBall.TargetObjectTFFailLeft = &missLeft.transform;
  iaBall.TargetObjectTFFailRight = &missRight.transform;
  iaBall.LaunchAngle = v::kOpponentLaunchAngle;
  iaBall.prefabParticle = aura;
  iaBall.parentBall = &auraParent.transform;
  iaBall.trail = &iaTrail;
  // Lead in the direction of travel (x grows to the right).
  iaBall.rightTarget = v::kOpponentLead;
  // Opposite sign to the lead above, so a hoop travelling left is led by the same distance as one
  // travelling right.
  iaBall.leftTarget = -v::kOpponentLead;
  iaObject.AddComponent<HoopRotateBall>();
  auto& iaQueue = iaObject.AddComponent<HoopShaderBallRenderQueue>();
  iaQueue.initialValue = v::kBallQueue;
  iaQueue.targetValue = v::kBallQueueInside;
  swipe.ball = &iaBall;
  ia.IABall = &iaBall;
  GameObject& opponentFigure = GameObject::Create(scene, "IAPlayer");
  // HoopUIController::LaunchDecount activates the figure when withIA is set; in training it stays
  // hidden.
  opponentFigure.SetActive(false);
  ia.IAPlayer = &opponentFigure;

  game.collidPlayer = playerCollider;
  game.collidIA = iaCollider;
  // PopupScipt reads the bonus it prints from this pointer, and the bonus button further down
  // calls the same object.
  game.mHoopPower = &power;
  game.mBallPlayer = &player;

  // --- Explosion of a powered basket. ---
  GameObject& explosion = Child(hoopObject, "Explosion");
  auto& powerFx = controllers.AddComponent<HoopPowerController>();
  powerFx.ExplodeParticle = &explosion.AddComponent<engine::ParticleSystem>();
  // Walks over the addresses of the three fields, giving each its own particle system under the
  // explosion.
  for (auto* slot : {&powerFx.HitParticle1, &powerFx.HitParticle2, &powerFx.HitParticle3}) {
    auto& hit = Child(explosion, "Hit").AddComponent<engine::ParticleSystem>();
    // Particle systems would otherwise start by themselves when the scene loads.
    hit.main.playOnAwake = false;
    *slot = &hit;
  }
  powerFx.ExplodeParticle->main.playOnAwake = false;

  // --- Screens. ---
  GameObject& canvasObject = GameObject::Create(scene, names::kCanvas);
  canvasObject.AddComponent<engine::Canvas>();
  auto& ui = canvasObject.AddComponent<HoopUIController>();
  // Talk to the host (the launcher's challenges need the events).
  ui.activeSDK = true;
  GameObject& panelInGame = Panel(canvasObject, names::kPanelInGame);
  ui.panelInGame = &panelInGame;
  // Matches the timer's maxTime of 90 seconds: 1 x 60 + 30.
  ui.timeText = &Label(panelInGame, names::kTimeText, {0.5f, 0.95f}, "1:30");
  ui.timeText->color = timer.whiteTime;
  ui.playerScore = &Label(panelInGame, names::kPlayerScore, {0.2f, 0.95f}, "0");
  ui.ghostScore = &Label(panelInGame, names::kGhostScore, {0.8f, 0.95f}, "0");
  // One loop makes both panels; comparing the slot's address picks the name.
  for (auto* slot : {&ui.panelHome, &ui.panelReady}) {
    GameObject& panel = Panel(canvasObject, slot == &ui.panelHome ? "PanelHome" : "PanelReady");
    panel.SetActive(false);
    *slot = &panel;
  }
  GameObject& panelEnd = Panel(canvasObject, names::kPanelEnd);
  ui.panelEnd = &panelEnd;
  ui.endScore = &Label(panelEnd, "EndScore", {0.5f, 0.5f}, "0");
  // Both images stay active inside the hidden end panel. SetEnd hides the score image unless asked
  // to show it, and hides the time image in a match with an opponent.
  ui.imageScoreEnd = &Picture(panelEnd, "ImageScoreEnd", {0.5f, 0.6f}, {600, 200}).gameObject;
  ui.imageTimeIsUp = &Picture(panelEnd, "ImageTimeIsUp", {0.5f, 0.7f}, {600, 200}).gameObject;
  panelEnd.SetActive(false);
  GameObject& panelTuto = Panel(canvasObject, names::kPanelTuto);
  ui.panelTuto = &panelTuto;
  auto& hand = Picture(panelTuto, "TutoHand", {0.5f, 0.1f}, {160, 160});
  auto& handMotion = hand.gameObject.AddComponent<HoopSwipeTuto>();
  handMotion.image = &hand;
  handMotion.minY = 200;
  // Zero at both ends, so the hand fades in by 0.15, stays fully visible until 0.8 and fades out
  // without popping.
  handMotion.fadeCurve = engine::AnimationCurve({{0, 0}, {0.15f, 1}, {0.8f, 1}, {1, 0}});
  GameObject& panelDecount = Panel(canvasObject, names::kPanelDecountTimer);
  ui.panelDecountTimer = &panelDecount;
  ui.imageTimer = &Picture(panelDecount, names::kImageTimer, {0.5f, 0.5f}, {400, 400});
  // StartDecount puts these four sprites into imageTimer one after another.
  ui.timer3 = engine::MakeSprite("timer3");
  ui.timer2 = engine::MakeSprite("timer2");
  ui.timer1 = engine::MakeSprite("timer1");
  ui.timerGO = engine::MakeSprite(names::kTimerGoSprite);
  GameObject& panelBonus = Panel(canvasObject, names::kPanelBonus);
  ui.panelBonus = &panelBonus;
  GameObject& powerButton = UiChild(panelBonus, names::kPowerButton, {0.85f, 0.12f}, {220, 220});
  auto& buttonImage = powerButton.AddComponent<engine::Image>();
  buttonImage.sprite = engine::MakeSprite(names::kPowerButton, 220, 220);
  // SetPowerAlpha fades this image, which is also the face of the button.
  ui.mImageBonus = &buttonImage;
  auto& button = powerButton.AddComponent<engine::Button>();
  // The button keeps a pointer to the player's HoopPower, so that component must live as long as
  // the button can be pressed.
  button.onClick.Add<&HoopPower::ClickPower>(&power);
  // Before the host picks the mode the screen shows the court alone; the screens switch their panels on.
  for (GameObject* panel : {&panelInGame, &panelTuto, &panelDecount, &panelBonus}) panel->SetActive(false);

  // Score popups above the court.
  GameObject& popupPanel = Panel(canvasObject, "PanelTopPopup");
  // The UI controller hides these three panels in its Start.
  ui.panelTopPopup = &popupPanel;
  ui.panelTopPowerPopup = &Panel(canvasObject, "PanelTopPowerPopup");
  ui.panelTopPowerComboPopup = &Panel(canvasObject, "PanelTopPowerComboPopup");
  // Hangs directly on the canvas and not in the panels above, so hiding those does not hide the
  // popup.
  GameObject& popupObject = UiChild(canvasObject, "Popup", {0.5f, 0.75f}, {500, 300});
  auto& popup = popupObject.AddComponent<PopupScipt>();
  // Overshoots to 1.2 at 0.25 seconds and settles at 1 by 0.5, well inside the popup's one-second
  // growth window at a gameSpeed of 1.
  popup.anim = engine::AnimationCurve({{0, 0}, {0.25f, 1.2f}, {0.5f, 1}});
  GameObject& classic = UiChild(popupObject, "TopClassic", {0.5f, 0.5f}, {400, 200});
  popup.goTopClassic = &classic;
  popup.mTopClassic = &classic.AddComponent<engine::Image>();
  // The popup images take no touches; otherwise they could swallow a swipe or tap that passes over
  // them.
  popup.mTopClassic->raycastTarget = false;
  GameObject& powered = UiChild(popupObject, "TopPower", {0.5f, 0.5f}, {400, 200});
  popup.goPower = &powered;
  popup.topPower = &powered.AddComponent<engine::Image>();
  popup.topPower->raycastTarget = false;
  // Empty until ShowPopupWithImage writes the bonus, such as "+2", into each label of this list.
  popup.mTextsPower.push_back(&Label(powered, "PowerBonus", {0.5f, 0.2f}, ""));
  GameObject& poweredCombo = UiChild(popupObject, "TopPowerCombo", {0.5f, 0.5f}, {400, 200});
  popup.goPowerCombo = &poweredCombo;
  popup.topPowerCombo = &poweredCombo.AddComponent<engine::Image>();
  popup.topPowerCombo->raycastTarget = false;
  // ShowPopupWithImage turns on the one it needs and Update turns them off again.
  for (auto* go : {&classic, &powered, &poweredCombo}) go->SetActive(false);
  popup.imagePowerNormal = engine::MakeSprite("imagePowerNormal");
  popup.imagePowerSpeed = engine::MakeSprite("imagePowerSpeed");
  // Runs parallel to spriteNames: entry 5 is pointComboMN1 in both. A new sprite needs an entry in
  // each array at the same position and a higher loop bound.
  engine::SpriteRef* sprites[] = {&popup.pointCombo1,   &popup.pointCombo2,   &popup.pointCombo3,
                                  &popup.pointCombo4,   &popup.pointCombo5,   &popup.pointComboMN1,
                                  &popup.pointComboMN2, &popup.pointComboMN3, &popup.pointComboMN4,
                                  &popup.pointComboMN5, &popup.pointComboMN,  &popup.pointComboN};
  const char* spriteNames[] = {"pointCombo1",   "pointCombo2",   "pointCombo3",   "pointCombo4",
                               "pointCombo5",   "pointComboMN1", "pointComboMN2", "pointComboMN3",
                               "pointComboMN4", "pointComboMN5", "pointComboMN",  "pointComboN"};
  for (int i = 0; i < 12; ++i) *sprites[i] = engine::MakeSprite(spriteNames[i]);
  // The popup and the score particles are given to the player's ComboScript alone; the opponent's
  // gets neither here.
  playerCombo.popScript = &popup;
  auto& scoreFx = Child(hoopObject, "ScoreParticle").AddComponent<engine::ParticleSystem>();
  scoreFx.main.playOnAwake = false;
  playerCombo.psScore = &scoreFx;

  // --- Skins (developer keys 0 and 1). ---
  auto& visuals = controllers.AddComponent<Hoop_VisualController>();
  // The skin controller works on the renderers built above. InitVisual is not called here, so
  // their first materials stay until a skin key is pressed.
  visuals.ballVisual = &playerRenderer;
  visuals.circle = &rimRenderer;
  visuals.mesh = backboard.GetComponent<engine::MeshRenderer>();
  // Holds nothing but the background, because InitVisual destroys all children of this object on
  // each switch.
  visuals.backgroundParent = &GameObject::Create(scene, "Background").transform;
  auto settings = std::make_shared<Hoop_VisualSettings>();
  // Each pass adds one entry to all five lists, so Classic becomes index 0 and Night index 1.
  // Leaving out one list would make InitVisual refuse the last skin.
  for (const char* skin : {"Classic", "Night"}) {
    const std::string s = skin;
    settings->ballMaterials.push_back(Material("Ball" + s));
    // The builder does nothing, so the background is an empty object.
    settings->backgroundPrefabs.push_back(engine::MakePrefab("Background" + s, [](GameObject&) {}));
    settings->circleMaterials.push_back(Material("Circle" + s));
    settings->meshMaterials.push_back(Material("Mesh" + s));
    settings->hoopBGSprite.push_back(engine::MakeSprite("HoopBG" + s));
  }
  // The controller holds the settings as const, so they are filled completely before being handed
  // over.
  visuals.VisualSettings = settings;
}
