/*
 * Builds the whole swimmer scene in code: small helpers make the pipe templates, animator
 * controllers and swimmer bodies, and BuildSwimmerScene creates the objects and wires them
 * together. The controllers are created first and get their references later, as the objects they
 * point at come into being. Player and ghost come from the same AddSwimmer helper and then
 * diverge: the player gains an intro, a shield and a drift, the ghost a gap sensor. Sizes, speeds
 * and layers come from swimmer_scene, names and tags from swimmer_names.
 */
#include "games/swimmer/scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "games/swimmer/action_event.h"
#include "games/swimmer/door_detector.h"
#include "games/swimmer/drifty_culling_pipe.h"
#include "games/swimmer/fly_action.h"
#include "games/swimmer/game_controller.h"
#include "games/swimmer/game_over_controller.h"
#include "games/swimmer/ia_controller.h"
#include "games/swimmer/input_controller.h"
#include "games/swimmer/obstacle_detection.h"
#include "games/swimmer/parallax_infinite_left.h"
#include "games/swimmer/parallax_left.h"
#include "games/swimmer/particle_system_auto_destroy.h"
#include "games/swimmer/pipe_script.h"
#include "games/swimmer/player_controller.h"
#include "games/swimmer/scene_names.h"
#include "games/swimmer/scene_values.h"
#include "games/swimmer/score_controller.h"
#include "games/swimmer/shield_blop_blop.h"
#include "games/swimmer/shield_fade_out.h"
#include "games/swimmer/shield_power.h"
#include "games/swimmer/sound_controller.h"
#include "games/swimmer/spawner_controller.h"
#include "games/swimmer/spawner_pipe.h"
#include "games/swimmer/ui_controller.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"

using namespace engine;
namespace v = swimmer_scene;
namespace n = swimmer_names;

namespace {

using scene_parts::AddSprite;
using scene_parts::Box2D;
using scene_parts::Child;

// A pipe pair with its gap centred on the root: the two bodies, the scoring trigger across the gap, the ghost's
// median sensor and its two crash points.
Prefab PipeTemplate(const char* name, float gap) {
  // One picture for every copy, so a spawn does not make its own.
  SpriteRef picture = scene_parts::UnitSprite("pipe", {v::kPipeWidth, v::kPipeLength});
  // Gap and picture are captured by value, so they stay valid even if the builder runs after
  // PipeTemplate has returned.
  return MakePrefab(name, [gap, picture](GameObject& root) {
    auto& pipe = root.AddComponent<PipeScript>();
    root.layer = v::kGapMarkerLayer;
    // This thin trigger on the root fills the gap; entering it is what
    // PipeScript::OnTriggerEnter2D scores.
    Box2D(root, {0.2f, gap}, true);
    const float half = gap * 0.5f;
    // Distance from the gap's centre to a body's centre. For a gap of 4.4, half is 2.2 and the
    // offset 2.2 + 12 = 14.2, so the upper body's lower edge lies at 14.2 - 12 = 2.2, right on the
    // gap's edge.
    const float bodyOffset = half + v::kPipeLength * 0.5f;
    for (auto [part, y] : {std::pair{"Upper", bodyOffset}, std::pair{"Lower", -bodyOffset}}) {
      GameObject& obj = Child(root, part, {0, y, 0});
      obj.tag = n::kObstacleTag;
      // The bodies are triggers, so hitting a pipe reaches ObstacleDetection through
      // OnTriggerEnter2D and does not push the swimmer.
      Box2D(obj, {v::kPipeWidth, v::kPipeLength}, true);
      auto& sprite = obj.AddComponent<SpriteRenderer>();
      sprite.sprite = picture;
      sprite.SetEnabled(false);  // drawn while inside the view
    }
    GameObject& median = Child(root, "Median");
    median.tag = n::kMedianTag;
    median.layer = v::kGapMarkerLayer;
    Box2D(median, {0.2f, v::kMedianSensorHeight}, true);
    pipe.MedianTargetPoint = &median.transform;
    // The crash points lie inside the bodies, not on their edges: with a gap of 4.4 they are at
    // 2.2 + 0.5 = 2.7 above and below the centre.
    pipe.UpperTargetPoint = &Child(root, "UpperTarget", {0, half + v::kTargetDepth, 0}).transform;
    pipe.LowerTargetPoint = &Child(root, "LowerTarget", {0, -half - v::kTargetDepth, 0}).transform;
  });
}

// Waits in a looping idle state until playAnim is triggered, then plays the intro once; no
// transition leads back.
AnimatorControllerPtr IntroController() {
  // The clip runs a little past its event, so the event fires before the clip holds at its end.
  auto intro = AnimationClip::Create("DriftyIntro", v::kIntroSeconds + 0.1f);
  auto idle = AnimationClip::Create("DriftyWait", 1, true);
  // AddEvent needs a non-const clip. The cast pointer shares the same clip object, so the event
  // also shows in the intro state added below.
  auto clip = std::const_pointer_cast<AnimationClip>(intro);
  clip->AddEvent(v::kIntroSeconds, "setPositionStartGame");
  auto controller = AnimatorController::Create("DriftyIntro");
  controller->AddState("Wait", idle).AddState("Intro", intro).AddTrigger("playAnim");
  controller->AddTriggerTransition("Wait", "Intro", "playAnim");
  return controller;
}

// Swim loops, Stroke plays once per FLY_ACTION trigger and returns to Swim at its end, and Dead
// follows the isDead bool that ObstacleDetection::DeadTrigger sets. The parameter name must stay
// the same in both places.
AnimatorControllerPtr SwimController() {
  auto controller = AnimatorController::Create("DriftySwim");
  controller->AddState("Swim", AnimationClip::Create("Swim", 0.5f, true))
      .AddState("Stroke", AnimationClip::Create("Stroke", 0.25f))
      .AddState("Dead", AnimationClip::Create("Dead", 1))
      .AddTrigger(FlyAction::FLY_ACTION)
      .AddBool("isDead");
  controller->AddTriggerTransition("Swim", "Stroke", FlyAction::FLY_ACTION);
  // Lets a new stroke restart the clip while the previous one is still playing; with quick taps
  // the 0.25 s clip is often unfinished.
  controller->AddTriggerTransition("Stroke", "Stroke", FlyAction::FLY_ACTION);
  controller->AddExitTransition("Stroke", "Swim");
  controller->AddTransition({"", "Dead", {{AnimatorConditionMode::If, "isDead", 0}}, false, 1});
  return controller;
}

// The swimmer's body, shared by the player and the ghost: a circle under gravity, not simulated before play, with
// a drawn child that carries the stroke animation and the stroke particles.
struct SwimmerParts {
  // Borrowed pointers to objects that live in the scene, handed back so that the caller can wire
  // them; the struct owns none of them.
  GameObject* root;
  Rigidbody2D* body;
  CircleCollider2D* collider;
  FlyAction* fly;
  ObstacleDetection* detection;
  SpriteRenderer* sprite;
};

// The ghost flag picks the sprite, the stroke velocity and the isIA branches; everything else is
// the same for both swimmers.
SwimmerParts AddSwimmer(Scene& scene, const char* name, Vector3 position, bool ghost) {
  GameObject& root = GameObject::Create(scene, name);
  root.layer = v::kSwimmerLayer;
  root.transform.SetPosition(position);
  auto& body = root.AddComponent<Rigidbody2D>();
  body.SetGravityScale(v::kSwimmerGravityScale);
  body.SetSimulated(false);
  // Without this, touching the solid floor could roll the circle and turn the drawn child with it.
  body.SetFreezeRotation(true);
  auto& collider = root.AddComponent<CircleCollider2D>();
  collider.SetRadius(v::kSwimmerRadius);

  GameObject& look = Child(root, "Body");
  auto& sprite = AddSprite(look, ghost ? "drifty_ghost" : "drifty", {1, 1});
  // Running value of the material's speed; DeadTrigger sets it to 0 on death.
  sprite.material().SetFloat("_Speed", 1);
  auto& animator = look.AddComponent<Animator>();
  animator.SetController(SwimController());
  GameObject& bubbles = Child(root, "SwimParticles");
  auto& particles = bubbles.AddComponent<ParticleSystem>();
  // Keeps the particles from firing as soon as the scene starts.
  particles.main.playOnAwake = false;
  particles.main.loop = false;
  particles.main.duration = 0.3f;

  auto& fly = root.AddComponent<FlyAction>();
  fly.velocity = ghost ? v::kGhostStrokeVelocity : v::kStrokeVelocity;
  fly.IsIA = ghost;
  fly.animator = &animator;
  fly.ps = &particles;
  fly.psParent = &root.transform;
  // Each burst made from this prefab carries its own timed removal, so repeated strokes do not
  // pile up objects.
  fly.psSwim = MakePrefab("SwimBurst", [](GameObject& burst) {
    burst.AddComponent<ParticleSystem>().main.loop = false;
    burst.AddComponent<ParticleSystemAutoDestroy>();
  });
  auto& detection = root.AddComponent<ObstacleDetection>();
  detection.isIA = ghost;
  detection.sprite = &sprite;
  // Set explicitly because this animator sits on the child. The player's root later gets an intro
  // animator of its own, which the fallback in ObstacleDetection::Start would find instead, and
  // isDead would go to the wrong controller.
  detection.animDrifty = &animator;
  return {&root, &body, &collider, &fly, &detection, &sprite};
}

GameObject& Panel(GameObject& canvas, const char* name, bool active) {
  GameObject& panel = Child(canvas, name);
  panel.SetActive(active);
  return panel;
}

Ref<AudioSource> Source(GameObject& parent, const char* name, bool loop) {
  return &scene_parts::SourceChild(parent, name, loop ? 60.0f : 1.0f, loop);
}

}  // namespace

// The wiring here has to be complete before the components start: PlayerController::Start, for
// example, reads the body and FlyAction out of drifty and returns early if it is not set.
void BuildSwimmerScene(Scene& scene) {
  scene_parts::FlatCamera(scene, "Main Camera", {0, 0, -10}, v::kCameraHalfHeight);

  // Controllers. The player's controller comes before the swimmers so that it starts first.
  GameObject& controllerObj = GameObject::Create(scene, "GameController");
  auto& game = controllerObj.AddComponent<GameController>();
  game.withIA = v::kWithIA;
  auto& player = GameObject::Create(scene, "PlayerController").AddComponent<PlayerController>();
  GameObject::Create(scene, "InputController").AddComponent<InputController>();
  GameObject::Create(scene, "ScoreController").AddComponent<ScoreController>();
  GameObject::Create(scene, "GameOverController").AddComponent<GameOverController>();
  auto& ia = GameObject::Create(scene, "IAController").AddComponent<IAController>();
  auto& ui = GameObject::Create(scene, "UIController").AddComponent<UIController>();

  // World.
  GameObject& pipes = GameObject::Create(scene, n::kPipes);
  GameObject& spawnerObj = GameObject::Create(scene, "SpawnerController");
  auto& spawner = spawnerObj.AddComponent<SpawnerController>();
  auto& timer = spawnerObj.AddComponent<SpawnerPipe>();
  // The three templates differ only in name and gap height.
  spawner.pipePrefabEasy = PipeTemplate("PipeEasy", v::kGapEasy);
  spawner.pipePrefabMedium = PipeTemplate("PipeMedium", v::kGapMedium);
  spawner.pipePrefabHard = PipeTemplate("PipeHard", v::kGapHard);
  // Spawning happens at x = 4.5 + 1.6 = 6.1, which puts a pipe's left edge at 5.3, outside the
  // view's edge at 4.5. On z the pipes' 10 lies between the swimmers at 0 and 2 and the background
  // at 20, with the camera at -10.
  spawner.spawnerPosition = {v::kSpawnX, 0, 10};
  spawner.pipesParent = &pipes.transform;
  spawner.spawnerPipe = &timer;
  // PipeScript::Update compares each pipe's x with this limit. At -6.1 the pipe's right edge is at
  // -5.3, already out of view.
  spawner.MaxDistFromOrigin = v::kRemoveX;

  // Each wall is placed by its centre, half a thickness beyond its inner face: the floor's top is
  // at -9.5, so its centre is at -10.5; the ceiling's bottom is at 8.5, so its centre is at 9.5.
  for (auto [name, y] : {std::pair{"Floor", v::kFloorTop - v::kWallThickness * 0.5f},
                         std::pair{"Ceiling", v::kCeilingBottom + v::kWallThickness * 0.5f}}) {
    GameObject& wall = GameObject::Create(scene, name);
    wall.tag = n::kObstacleTag;
    wall.layer = v::kBoundsLayer;
    wall.transform.SetPosition({0, y, 0});
    // Solid, unlike the pipes, so these contacts arrive through the collision callbacks and repeat
    // while the swimmer rests on the wall.
    Box2D(wall, {v::kViewHalfWidth * 6, v::kWallThickness}, false);
  }

  GameObject& culling = GameObject::Create(scene, "CullingArea");
  culling.layer = v::kCullingLayer;
  // The area covers the whole view, so a new layer for objects placed there needs its own entry
  // here unless the area should touch them.
  Physics2D::IgnoreLayerCollision(v::kCullingLayer, v::kGapMarkerLayer);
  Physics2D::IgnoreLayerCollision(v::kCullingLayer, v::kBoundsLayer);
  Physics2D::IgnoreLayerCollision(v::kCullingLayer, v::kSwimmerLayer);
  culling.AddComponent<DriftyCullingPipe>();
  auto& cullingBody = culling.AddComponent<Rigidbody2D>();
  // No gravity and a full freeze hold the area in place although it has a simulated body.
  cullingBody.SetGravityScale(0);
  cullingBody.SetConstraints(kFreezeAll2D);
  // Pipes are colliders moved by code, which never wake a resting body: the area stays awake to see them come.
  cullingBody.SetSleepingAllowed(false);
  // The width of 10.6 reaches x = 5.3, exactly the left edge of a pipe centred at the spawn x of
  // 6.1, so a pipe meets the area before it gets to the view's edge at 4.5.
  Box2D(culling, {v::kViewHalfWidth * 2 + v::kPipeWidth, v::kCameraHalfHeight * 2 + 4}, true);

  GameObject& background = GameObject::Create(scene, "Background");
  background.transform.SetPosition({0, 0, 20});
  AddSprite(background, "background", {v::kBackgroundOffset * 2, v::kCameraHalfHeight * 2});
  auto& strip = background.AddComponent<ParallaxInfiniteLeft>();
  strip.speed = v::kBackgroundSpeed;
  strip.offset = v::kBackgroundOffset;

  // The player's swimmer, with the intro animation, its shield and the drift it takes once dead.
  SwimmerParts drifty = AddSwimmer(scene, n::kSwimmer, {v::kSwimmerHiddenX, 0, 0}, false);
  drifty.root->tag = n::kPlayerTag;
  // A second animator, separate from the one on the Body child that plays the strokes.
  auto& intro = drifty.root->AddComponent<Animator>();
  intro.SetController(IntroController());
  drifty.root->AddComponent<ActionEvent>();
  auto& drift = drifty.root->AddComponent<ParallaxLeft>();
  drift.speed = v::kDeadDriftSpeed;
  // Off until DeadTrigger enables it; left on, it would pull the living swimmer to the left
  // whenever the world runs.
  drift.SetEnabled(false);
  auto& shield = drifty.root->AddComponent<ShieldPower>();
  GameObject& bubble = Child(*drifty.root, "Bubble");
  auto& bubbleSprite = AddSprite(bubble, "shield_bubble", {1.4f, 1.4f});
  // The bubble starts invisible; ShieldPower::ActivatePower raises its alpha to 1.
  bubbleSprite.color.a = 0;
  auto& fade = bubble.AddComponent<ShieldFadeOut>();
  // The curve's length, the 2 s at which ShieldPower starts the fade and
  // ShieldFadeOut::maxFadeTime have to agree; with a shorter maxFadeTime the fade would stop with
  // the bubble still partly visible.
  fade.acFadeOut = AnimationCurve::Linear(0, 1, ShieldPower::kFadeSeconds, 0);
  auto& wobble = bubble.AddComponent<ShieldBlopBlop>();
  // The two curves run in opposite phase: the bubble is 1.1 tall and 1 wide at 0 s, then 1 tall
  // and 1.1 wide at 0.1 s. Both end at 0.2 s, the default maxTime, on their starting value, so the
  // loop has no jump.
  wobble.acBlopHorizontal = AnimationCurve({{0, 1}, {0.1f, 1 + v::kBubbleWobble}, {0.2f, 1}});
  wobble.acBlopVertical = AnimationCurve({{0, 1 + v::kBubbleWobble}, {0.1f, 1}, {0.2f, 1 + v::kBubbleWobble}});
  shield.shield = &bubbleSprite;
  shield.mShieldFadeOut = &fade;
  game.shieldPower = &shield;
  player.drifty = drifty.root;
  // The same component that was disabled above; DeadTrigger reaches it through this reference.
  player.userParallax = &drift;

  // The ghost: it passes through pipes (collider and contact handling off) until it aims at its crash pipe.
  SwimmerParts ghost = AddSwimmer(scene, n::kGhost, {IAController::kStartX, 0, 2}, true);
  // Replaces the player-sized radius of 0.4 that AddSwimmer set with 0.3.
  ghost.collider->SetRadius(v::kGhostBodyRadius);
  ghost.collider->SetEnabled(false);
  ghost.detection->SetEnabled(false);
  // A second circle on the same object, so the crash collider is passed on by reference below and
  // not looked up by type.
  auto& sensor = ghost.root->AddComponent<CircleCollider2D>();
  sensor.SetRadius(v::kGhostSensorRadius);
  sensor.SetIsTrigger(true);
  ghost.root->AddComponent<DoorDetector>();
  ia.IAPlayer = ghost.root;
  ia.mIAFlyAction = ghost.fly;
  ia.mIARigidbody = ghost.body;
  ia.iaOD = ghost.detection;
  // DeadTrigger switches this collider off when the ghost dies.
  ia.iaCC2d = ghost.collider;

  // Screens.
  GameObject& canvasObj = GameObject::Create(scene, n::kCanvas);
  canvasObj.AddComponent<Canvas>();
  ui.drifty = drifty.root;
  // The intro animator on the root, not the stroke animator that ObstacleDetection holds under the
  // same field name.
  ui.animDrifty = &intro;
  ui.panelHome = &Panel(canvasObj, "PanelHome", false);
  // The one panel that is active when the scene opens.
  ui.PanelInitialize = &Panel(canvasObj, "PanelInitialize", true);
  ui.panelStart = &Panel(canvasObj, n::kPanelStart, false);
  ui.panelGameOver = &Panel(canvasObj, n::kPanelGameOver, false);
  GameObject& scorePanel = Panel(canvasObj, "PanelScore", false);
  ui.panelScore = &scorePanel;
  auto& scoreText = Child(scorePanel, n::kScoreText).AddComponent<Text>();
  // Matches ScoreController's starting score; the label is not rewritten until the first AddScore.
  scoreText.SetText("0");
  ui.score = &scoreText;
  GameObject& powerPanel = Panel(canvasObj, n::kPanelPower, false);
  ui.panelPower = &powerPanel;
  // SetPowerAlpha writes to this group: 1 when a shield is granted, about 0.27 once it is
  // activated.
  shield.power = &powerPanel.AddComponent<CanvasGroup>();
  AddSprite(Child(powerPanel, n::kPowerIcon), "power_shield", {1, 1});
  GameObject& dev = Panel(canvasObj, "PanelDeveloper", false);
  ui.gameId = &Child(dev, "GameId").AddComponent<Text>();
  ui.playerId = &Child(dev, "PlayerId").AddComponent<Text>();

  // Sounds.
  GameObject& soundObj = GameObject::Create(scene, "SoundController");
  auto& sound = soundObj.AddComponent<SoundController>();
  // Only the theme loops; the other three are one-shot sources.
  sound.MainTheme = Source(soundObj, "MainTheme", true);
  sound.Thrust = Source(soundObj, "Thrust", false);
  sound.GameOver = Source(soundObj, "GameOver", false);
  sound.Bonus = Source(soundObj, "Bonus", false);
}
