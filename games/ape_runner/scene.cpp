/*
 * Builds the whole ape runner scene in code: controllers, sounds, pools, camera, background, ape,
 * tutorial, panels and level. BuildApeRunnerScene creates the objects in a fixed order and calls
 * the helpers above it for the larger parts. The helpers wire components together by storing
 * references in public fields, so an object has to exist before the field that points to it is
 * filled. The effects and shakes are made once and handed to both the pools and the chunk
 * templates.
 */
#include "games/ape_runner/scene.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/ape_runner/ape_2d_parallax.h"
#include "games/ape_runner/ape_camera_follower.h"
#include "games/ape_runner/ape_character_behaviour.h"
#include "games/ape_runner/ape_collectable_controller.h"
#include "games/ape_runner/ape_collectables_part_ui.h"
#include "games/ape_runner/ape_collectables_ui.h"
#include "games/ape_runner/ape_constants.h"
#include "games/ape_runner/ape_difficulty_controller.h"
#include "games/ape_runner/ape_enemy_score_ui.h"
#include "games/ape_runner/ape_game_controller.h"
#include "games/ape_runner/ape_game_over_controller.h"
#include "games/ape_runner/ape_horizontal_liana_trigger.h"
#include "games/ape_runner/ape_input_controller.h"
#include "games/ape_runner/ape_level_chunk.h"
#include "games/ape_runner/ape_level_generator.h"
#include "games/ape_runner/ape_magnet_controller.h"
#include "games/ape_runner/ape_nicknames_manager.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_player_invincible_visualizer.h"
#include "games/ape_runner/ape_player_vfx_controller.h"
#include "games/ape_runner/ape_quality_controller.h"
#include "games/ape_runner/ape_score_controller.h"
#include "games/ape_runner/ape_score_ui.h"
#include "games/ape_runner/ape_sound_controller.h"
#include "games/ape_runner/ape_teacher_controller.h"
#include "games/ape_runner/ape_teacher_death_trigger.h"
#include "games/ape_runner/ape_travelled_distance_tracker.h"
#include "games/ape_runner/ape_tutorial_controller.h"
#include "games/ape_runner/ape_tutorial_dialog_controller.h"
#include "games/ape_runner/ape_tutorial_swipe_ui.h"
#include "games/ape_runner/ape_ui_controller.h"
#include "games/ape_runner/chunk_templates.h"
#include "games/ape_runner/scene_names.h"
#include "games/ape_runner/scene_values.h"
#include "toolkit/anime_effect_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/auto_destroy.h"
#include "toolkit/camera_shaker.h"
#include "toolkit/gravity_controller.h"
#include "toolkit/particle_pool_object.h"
#include "toolkit/pool_generator.h"
#include "toolkit/pop_up_text_ui.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/swipe_system.h"
#include "toolkit/ui_parts.h"

using namespace engine;
using namespace Vinebrook;
using scene_parts::Box;
using scene_parts::Child;
using scene_parts::Mesh;
using scene_parts::UiChild;
namespace v = ape_scene;
namespace n = ape_names;

namespace {

// For systems that wait for a controller: playOnAwake is off, so nothing shows until the component
// holding the returned reference plays it. The prefabs below set up their own systems and leave
// that flag alone.
ParticleSystem& Particles(GameObject& obj, bool loop, float duration) {
  auto& p = obj.AddComponent<ParticleSystem>();
  p.main.loop = loop;
  p.main.duration = duration;
  p.main.playOnAwake = false;
  return p;
}

// Called once per scene build. The caller gives the same struct to the pools and to every chunk
// builder, so a pick-up asks for the very prefab that was pooled.
ape_chunks::Shared SharedTemplates() {
  ape_chunks::Shared shared;
  shared.collectEffect = MakePrefab("CollectEffect", [](GameObject& root) {
    auto& p = root.AddComponent<ParticleSystem>();
    p.main.loop = false;
    p.main.duration = 0.5f;
    root.AddComponent<ParticlePoolObject>();
  });
  shared.popUpText = MakePrefab("PopUpText", [](GameObject& root) {
    // World space, so the text stands in the level at the spot of the pick-up instead of on the
    // screen; it is no raycast target, which keeps it out of pointer hits.
    root.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    root.AddComponent<CanvasGroup>();
    root.AddComponent<Text>().raycastTarget = false;
    root.AddComponent<PopUpTextUI>();
  });
  // The explosion is not in the pool list, so it has to remove itself. Its delay is the same
  // constant as the particles' duration; a shorter delay would cut the effect off.
  shared.explosion = MakePrefab("BarrelExplosion", [](GameObject& root) {
    auto& p = root.AddComponent<ParticleSystem>();
    p.main.loop = false;
    p.main.duration = v::kExplosionSeconds;
    root.AddComponent<AutoDestroy>().delayInSeconds = v::kExplosionSeconds;
  });
  auto small = std::make_shared<CameraShakePreset>();
  small->amount = {0.2f, 0.2f, 0};
  small->duration = 0.2f;
  // Against the small shake this one is three times as strong in x and y (0.6 to 0.2), adds
  // movement in z, and lasts twice as long.
  auto big = std::make_shared<CameraShakePreset>();
  big->amount = {0.6f, 0.6f, 1};
  big->duration = 0.4f;
  shared.smallShake = small;
  shared.bigShake = big;
  return shared;
}

// Builds the ape's state machine: the states with their clips, then the parameters, then the
// transitions that join them by name. A state or parameter name used in a transition has to match
// one added here.
AnimatorControllerPtr ApeAnimator() {
  // The two events let the throw follow the animation: the object is taken at one moment of the
  // clip and let go at a later one. Both times have to lie within kThrowClipLength to be reached.
  auto throwClip = AnimationClip::Create("ThrowBeer", v::kThrowClipLength);
  throwClip->AddEvent(v::kTakeObjectTime, "TakeObjectAnimationEvent");
  throwClip->AddEvent(v::kThrowObjectTime, "ThrowObjectAnimationEvent");
  auto c = AnimatorController::Create("Ape");
  c->AddState("Idle", AnimationClip::Create("ApeIdle", 1, true))
      .AddState("Run", AnimationClip::Create("ApeRun", 0.6f, true))
      .AddState("Jump", AnimationClip::Create("ApeJump", 0.7f))
      .AddState("Slide", AnimationClip::Create("ApeSlide", 0.5f, true))
      .AddState("Swing", AnimationClip::Create("ApeSwing", 1, true))
      .AddState("SwingLiana", AnimationClip::Create("ApeSwingLiana", 1, true))
      .AddState("EndSlide", AnimationClip::Create("ApeEndSlide", 0.3f))
      .AddState("Throw", throwClip)
      .AddTrigger(Animations::ThrowObject)
      .AddTrigger("Land")
      .AddTrigger(Animations::Jump)
      .AddTrigger(Animations::Die)
      .AddTrigger(ApePlayerAnimationController::forceRunning)
      .AddBool(Animations::Running)
      .AddBool(Animations::Jumping)
      .AddBool(Animations::Falling)
      .AddBool(Animations::Sliding)
      .AddBool(Animations::Swinging)
      .AddBool(Animations::SwingingLiana)
      .AddFloat(Animations::MoveSpeed)
      .AddFloat(Animations::yVelocity);
  // One transition with a single condition on a bool. The 0 is the threshold, which If and IfNot
  // don't use, as they only test for true or false.
  auto when = [&](const char* from, const char* to, AnimatorConditionMode mode, const char* parameter) {
    c->AddTransition({from, to, {{mode, parameter, 0}}, false, 1});
  };
  using M = AnimatorConditionMode;
  // The throw is started by a trigger and goes back to Idle when its clip is over, so no one has
  // to clear a flag.
  c->AddTriggerTransition("Idle", "Throw", Animations::ThrowObject);
  c->AddExitTransition("Throw", "Idle");
  when("Idle", "Run", M::If, Animations::Running);
  // Jump is left when Running becomes true, not when Jumping becomes false. Running and Jumping
  // must therefore not stay true together, or the state would bounce between Run and Jump.
  when("Run", "Jump", M::If, Animations::Jumping);
  when("Jump", "Run", M::If, Animations::Running);
  when("Run", "Slide", M::If, Animations::Sliding);
  when("Slide", "Run", M::IfNot, Animations::Sliding);
  // The two swings end differently. Swing starts from Run or Jump and ends in Run; SwingLiana
  // starts from Jump and falls back to Jump, so the ape then needs Running to be set before it
  // runs again: Jump, SwingLiana, Jump, Run.
  when("Run", "Swing", M::If, Animations::Swinging);
  when("Jump", "Swing", M::If, Animations::Swinging);
  when("Swing", "Run", M::IfNot, Animations::Swinging);
  when("Jump", "SwingLiana", M::If, Animations::SwingingLiana);
  when("SwingLiana", "Jump", M::IfNot, Animations::SwingingLiana);
  c->AddExitTransition("EndSlide", "Run");
  return c;
}

Sound Named(const char* name, bool loop = false) { return scene_parts::NamedSound(name, loop ? 1.0f : 0.5f, loop); }

// Each source sits on a child of its own, so the theme can go on while another sound plays. The
// address of the returned component becomes the Ref.
Ref<AudioSource> Source(GameObject& parent, const char* name, bool loop) {
  return &scene_parts::SourceChild(parent, name, loop ? 60.0f : 1.0f, loop);
}

Text& Label(GameObject& parent, const char* name, Vector2 anchor, const char* text) {
  return scene_parts::Label(parent, name, anchor, {400, 100}, text);
}

// The ape: a body on the track with its capsule, its presentation components, its hand, and the magnet around it.
ApePlayerController& BuildApe(Scene& scene) {
  GameObject& ape = GameObject::Create(scene, n::kApe);
  ape.tag = ObjectTags::Player;
  // The ape's origin is at its feet: the capsule below is 2 high with its centre at y 1, so it
  // spans 0 to 2 and stands on ground whose top is at y 0.
  ape.transform.SetPosition({v::kApeStartX, 0, 0});
  // Facing the run.
  ape.transform.SetEulerAngles({0, 90, 0});
  auto& body = ape.AddComponent<Rigidbody>();
  // Only x and y stay free: the body can't tip over when it hits something, and it can't be pushed
  // out of the lane.
  body.SetConstraints(kFreezeRotation | kFreezePositionZ);
  // Awake from the start: the run sets its velocity every frame.
  body.SetSleepThreshold(0);
  auto& capsule = ape.AddComponent<CapsuleCollider>();
  capsule.SetRadius(v::kCapsuleRadius);
  capsule.SetHeight(2);
  capsule.SetCenter({0, 1, 0});
  // No friction while alive; death takes the material away, so the body comes to rest.
  PhysicMaterial slick;
  slick.dynamicFriction = slick.staticFriction = 0;
  // Minimum makes the ape's zero win over the ground's own friction. With a ground of 0.6 an
  // average would still leave 0.3 and slow the run.
  slick.frictionCombine = PhysicMaterialCombine::Minimum;
  capsule.SetMaterial(slick);
  auto& behaviour = ape.AddComponent<ApePlayerBehaviour>();

  // The visible model is a child, so animation can act on it without touching the body and capsule
  // on the root.
  GameObject& model = Child(ape, "Model");
  Mesh(model, {0.8f, 2, 0.8f}, {0, 1, 0});
  auto& animator = model.AddComponent<Animator>();
  animator.SetController(ApeAnimator());
  auto& animation = model.AddComponent<ApePlayerAnimationController>();
  animation.animator = &animator;

  auto& vfx = ape.AddComponent<ApePlayerVFXController>();
  vfx.jumpParticles = &Particles(Child(ape, "JumpParticles"), false, 0.3f);
  vfx.moveParticles = &Particles(Child(ape, "MoveParticles"), true, 1);
  vfx.landParticles = &Particles(Child(ape, "LandParticles"), false, 0.3f);

  auto& glow = ape.AddComponent<ApePlayerInvincibleVisualizer>();
  GameObject& glowMesh = Child(ape, "Glow");
  // A shell around the model: 1 against 0.8 wide and 2.2 against 2 high, both centred at y 1,
  // leaves 0.1 on every side. At equal size the two surfaces would coincide.
  glow.renderers.emplace_back(&Mesh(glowMesh, {1, 2.2f, 1}, {0, 1, 0}));

  auto& controller = ape.AddComponent<ApePlayerController>();
  controller.myRigidbody = &body;
  controller.myCollider = &capsule;
  controller.playerBehaviour = &behaviour;
  controller.playerAnimationController = &animation;
  controller.playerVFXController = &vfx;
  controller.playerInvincibleVisualizer = &glow;
  // What the controller treats as the ape's visible parts. A new visible child has to be added
  // here to be handled with them.
  controller.renderComponents = {&model, &glowMesh};
  controller.moveSpeed = v::kMoveSpeed;
  controller.moveSpeedAcceleration = v::kMoveSpeedAcceleration;
  controller.jumpForce = v::kJumpForce;
  // A mask with one bit per layer, not the layer's index: layer 8, for example, would give 256.
  // Objects' own layer fields, such as the teacher's ground below, take the index.
  controller.groundLayer = 1 << v::kGroundLayer;
  // The check point is 0.05 above the feet, so kGroundCheckRadius has to be larger than 0.05 for
  // the check to reach the ground.
  controller.groundCheckPoint = &Child(ape, "GroundCheck", {0, 0.05f, 0}).transform;
  controller.groundCheckRadius = v::kGroundCheckRadius;
  controller.groundCheckRadiusForSound = v::kGroundCheckRadiusForSound;
  auto death = std::make_shared<CameraShakePreset>();
  death->amount = {0.5f, 0.5f, 0};
  death->duration = 0.5f;
  // Death and landing share one preset object, so a change to its amount or duration changes both
  // shakes.
  controller.deathShakePreset = death;
  controller.landShakePreset = death;
  // With the root turned 90 degrees its local z points along the run, so the hand is 1.3 up and
  // 0.4 in front of the ape.
  controller.throwObjectHolder = &Child(ape, "Hand", {0, 1.3f, 0.4f}).transform;

  // The magnet rides on its own kinematic body, so its trigger's contacts reach it.
  GameObject& magnetObj = Child(ape, "Magnet", {0, 1, 0});
  magnetObj.AddComponent<Rigidbody>().SetIsKinematic(true);
  auto& magnet = magnetObj.AddComponent<ApeMagnetController>();
  // The trigger and the look are separate children that start switched off. The controller's own
  // object stays active, so it can still turn them on through magnetTransforms.
  GameObject& field = Child(magnetObj, "MagnetField");
  field.layer = v::kMagnetLayer;
  auto& sphere = field.AddComponent<SphereCollider>();
  sphere.SetRadius(v::kMagnetRadius);
  sphere.SetIsTrigger(true);
  GameObject& look = Child(magnetObj, "MagnetLook");
  Mesh(look, {0.5f, 0.5f, 0.5f});
  field.SetActive(false);
  look.SetActive(false);
  magnet.magnetCollider = &sphere;
  // The same constant as the collider's radius above, so the controller's default matches what the
  // trigger starts with. Change both together.
  magnet.defaultMagnetRadius = v::kMagnetRadius;
  magnet.magnetTransforms = {&field, &look};
  // The field itself lies on the magnet layer, while this mask names the layer of the things it
  // should pull.
  magnet.InteractionLayer = 1 << v::kCollectableLayer;
  magnet.distanceToArrive = v::kMagnetArrive;
  magnet.startSpeed = v::kMagnetStartSpeed;
  magnet.endSpeed = v::kMagnetEndSpeed;
  magnet.speedIncreaseDuraion = v::kMagnetRamp;
  return controller;
}

// The teacher beside the lane on its own patch of ground, the beer by the ape, the speech bubble.
void BuildTutorialProps(Scene& scene, ApeTutorialController& tutorial, ApePlayerController& ape) {
  GameObject& holder = GameObject::Create(scene, "TutorialProps");
  tutorial.tutorialHolder = &holder;
  // Where the ape will stand once the tutorial has applied its start offset. The ape's transform
  // still holds kApeStartX at this point, so the props can't be placed from it.
  const float apeX = v::kApeStartX + v::kPlayerStartOffsetX;
  // Lowered by half its depth so that its top is at y 0, where the teacher stands: a depth of 1
  // would span -1 to 0. It is 2 deep around z 2, so kTeacherZ has to lie between 1 and 3.
  GameObject& patch = Child(holder, "TeacherGround", {apeX + v::kTeacherAheadX, -v::kGroundDepth * 0.5f, 2});
  patch.layer = v::kGroundLayer;
  Box(patch, {4, v::kGroundDepth, 2}, false);

  GameObject& teacherObj = Child(holder, "Teacher", {apeX + v::kTeacherAheadX, 0, v::kTeacherZ});
  Mesh(teacherObj, {0.8f, 2, 0.8f}, {0, 1, 0});
  auto& teacherBehaviour = teacherObj.AddComponent<ApeTeacherBehaviour>();
  auto& teacher = teacherObj.AddComponent<ApeTeacherController>();
  teacher.teacherBehaviour = &teacherBehaviour;
  // The trigger is on the head alone, so a beer that meets the rest of the teacher does not count.
  // It reacts by tag, which is why the tutorial's beer below carries kBeerTag.
  GameObject& head = Child(teacherObj, "TeacherHead", {0, v::kTeacherHeadY, 0});
  teacher.head = &head.transform;
  Box(head, {0.6f, 0.6f, 0.6f}, true);
  auto& hit = head.AddComponent<ApeTeacherDeathTrigger>();
  hit.interactWithTags = {n::kBeerTag};
  teacher.teacherDeathTrigger = &hit;
  teacher.stunPatricles = &Particles(Child(head, "Stun"), false, 1);

  // Its box is 0.3 high and centred at 0.15, so the beer rests exactly on the ground. The
  // kinematic body keeps it from falling or being knocked away before it is used.
  GameObject& beer = Child(holder, "TutorialBeer", {apeX + 0.7f, 0.15f, -0.7f});
  beer.tag = n::kBeerTag;
  beer.AddComponent<Rigidbody>().SetIsKinematic(true);
  Box(beer, {0.15f, 0.3f, 0.15f}, false);
  Mesh(beer, {0.15f, 0.3f, 0.15f});
  tutorial.beer = &beer.transform;

  // A root object rather than a child of the holder, so switching the holder off leaves the dialog
  // alone. The bubble is a child for a like reason: the content can be hidden while the dialog
  // component stays active.
  GameObject& dialogObj = GameObject::Create(scene, "TutorialDialog");
  auto& dialogCanvas = dialogObj.AddComponent<Canvas>();
  dialogCanvas.renderMode = RenderMode::WorldSpace;
  auto& dialog = dialogObj.AddComponent<ApeTutorialDialogController>();
  dialog.canvas = &dialogObj.transform;
  GameObject& bubble = Child(dialogObj, "Bubble");
  dialog.content = &bubble;
  dialog.messageText = &Child(bubble, "Message").AddComponent<Text>();
  (void)ape;
}

// Builds the screen canvas and fills the tutorial's hint reference, so it needs the tutorial
// controller to exist already.
void BuildPanels(Scene& scene, ApeTutorialController& tutorial) {
  GameObject& canvasObj = GameObject::Create(scene, n::kCanvas);
  canvasObj.AddComponent<Canvas>();

  // The return type is spelled out because a lambda would otherwise return the object by value.
  // The CanvasGroup added here is what the panels' GetComponent calls below find.
  auto panel = [&](const char* name, Vector2 anchor) -> GameObject& {
    GameObject& obj = UiChild(canvasObj, name, anchor, {420, 140});
    obj.AddComponent<CanvasGroup>();
    return obj;
  };
  GameObject& scorePanel = panel("ScorePanel", {0.25f, 0.93f});
  auto& score = scorePanel.AddComponent<ApeScoreUI>();
  score.canvasGroup = scorePanel.GetComponent<CanvasGroup>();
  score.fadeTime = 0.3f;
  score.scoreText = &Label(scorePanel, n::kScoreText, {0.5f, 0.5f}, "0");
  GameObject& enemyPanel = panel("EnemyScorePanel", {0.75f, 0.93f});
  auto& enemy = enemyPanel.AddComponent<ApeEnemyScoreUI>();
  enemy.canvasGroup = enemyPanel.GetComponent<CanvasGroup>();
  enemy.fadeTime = 0.3f;
  enemy.scoreText = &Label(enemyPanel, n::kEnemyScoreText, {0.5f, 0.5f}, "0");

  GameObject& itemsPanel = panel("CollectablesPanel", {0.5f, 0.86f});
  auto& items = itemsPanel.AddComponent<ApeCollectablesUI>();
  items.canvasGroup = itemsPanel.GetComponent<CanvasGroup>();
  items.fadeTime = 0.3f;
  // Three parts side by side: on a panel 420 wide the anchors fall at 84, 210 and 336, which is
  // 126 apart and leaves 6 between parts 120 wide. A fourth kind needs a wider panel or smaller
  // parts.
  for (auto [name, type, x] : {std::tuple{"Bananas", ApeCollectableType::Banana, 0.2f},
                               std::tuple{"ToiletPapers", ApeCollectableType::ToiletPaper, 0.5f},
                               std::tuple{"Beers", ApeCollectableType::Beer, 0.8f}}) {
    GameObject& partObj = UiChild(itemsPanel, name, {x, 0.5f}, {120, 120});
    auto& part = partObj.AddComponent<ApeCollectablesPartUI>();
    part.type = type;
    // The count alone: each kind's icon and name are one picture here, drawn by the part's image.
    part.iconImage = &partObj.AddComponent<Image>();
    part.iconImage->raycastTarget = false;
    part.amountText = &Label(partObj, "Amount", {0.5f, 0.2f}, "0");
  }
  // Comes after the loop, so that all three parts exist when it runs.
  items.Validate();

  auto& names = GameObject::Create(scene, "NicknamesManager").AddComponent<APE_NicknamesManager>();
  // An anchor of 1.2 lies outside the panel, a fifth of its height past the edge: 0.2 x 140 = 28
  // units. The names thus stay clear of the scores but still belong to their panels.
  names.playerNameText = &Label(scorePanel, n::kPlayerName, {0.5f, 1.2f}, "");
  names.enemieNameText = &Label(enemyPanel, n::kEnemyName, {0.5f, 1.2f}, "");

  // The swipe hint: a hand sweeping between the two labels.
  GameObject& hint = UiChild(canvasObj, n::kTutorialHint, {0.5f, 0.3f}, {600, 700});
  auto& hintGroup = hint.AddComponent<CanvasGroup>();
  tutorial.tutorialUI = &hintGroup;
  GameObject& hand = UiChild(hint, "Hand", {0.5f, 0.5f}, {120, 120});
  auto& handImage = hand.AddComponent<Image>();
  handImage.raycastTarget = false;
  auto& sweep = hand.AddComponent<ApeTutorialSwipeUI>();
  sweep.image = &handImage;
  sweep.minY = 120;
  // Hidden at both ends of the sweep, fading in over the first fifth and out over the last, with
  // full strength from 0.2 to 0.8.
  sweep.fadeCurve = AnimationCurve({{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}});
  sweep.jumpText = &Label(hint, "JumpLabel", {0.5f, 0.9f}, "Swipe up to jump");
  sweep.slideText = &Label(hint, "SlideLabel", {0.5f, 0.1f}, "Swipe down to slide");
  // Switched off last, once everything is wired. The tutorial reaches the hint through its
  // tutorialUI reference and has to activate the object, not just raise the group's alpha.
  hint.SetActive(false);
}

}  // namespace

// Only creates and connects; the game starts when the scene runs. The order of creation is part of
// the behaviour, so move a block only after checking the notes on order below.
void BuildApeRunnerScene(Scene& scene) {
  // The game's own match controller and its helpers. The game-over controller comes before the ape, so that its
  // quit handler still reaches the ape.
  GameObject::Create(scene, "GameController").AddComponent<ApeGameController>();
  GameObject::Create(scene, "UIController").AddComponent<ApeUIController>();
  GameObject::Create(scene, "GameOverController").AddComponent<ApeGameOverController>();
  // kGravity is a positive strength; the minus sign here makes it point down.
  GameObject::Create(scene, "Gravity").AddComponent<GravityController>().gravity = {0, -v::kGravity, 0};
  auto& quality = GameObject::Create(scene, "QualityController").AddComponent<ApeQualityController>();
  quality.renderPipelineAsset = MakeRenderPipeline("ApeRunnerPipeline");
  GameObject::Create(scene, "SwipeSystem").AddComponent<SwipeSystem>();
  GameObject::Create(scene, "InputController").AddComponent<ApeInputController>();

  auto& audio = GameObject::Create(scene, "AudioManager").AddComponent<AudioManager>();
  // Sounds are listed by name. Where a controller has a constant for the name it is used here too,
  // so the list and the code that asks for the sound can't drift apart.
  audio.sounds = {Named(ApePlayerController::APE_STEP, true), Named(ApePlayerController::APE_JUMP),
                  Named(ApePlayerController::APE_Slide), Named(ApePlayerController::APE_DIE),
                  Named(ApePlayerController::LAND), Named("BarrelBoom"), Named("WallPunch"),
                  Named(ApeTutorialController::START_SOUND), Named("Banana"), Named("ToiletPaper"), Named("Beer")};
  GameObject& music = GameObject::Create(scene, "SoundController");
  auto& sound = music.AddComponent<ApeSoundController>();
  sound.MainTheme = Source(music, "MainTheme", true);
  sound.Thrust = Source(music, "Thrust", false);
  sound.GameOver = Source(music, "GameOver", false);
  sound.Bonus = Source(music, "Bonus", false);

  // Made before the pools and the chunks, which both copy or read its prefabs.
  const ape_chunks::Shared shared = SharedTemplates();
  auto& pools = GameObject::Create(scene, "PoolGenerator").AddComponent<PoolGenerator>();
  pools.pools = {{"CollectEffect", shared.collectEffect, v::kEffectPoolSize},
                 {"PopUpText", shared.popUpText, v::kEffectPoolSize}};

  // Camera: a rig that follows the ape, the camera behind it.
  GameObject& rig = GameObject::Create(scene, "CameraRig");
  // The rig starts where the follower's offset would hold it for an ape already moved by the
  // tutorial, so the camera has no distance to catch up at the start.
  const float startX = v::kApeStartX + v::kPlayerStartOffsetX;
  rig.transform.SetPosition({startX + v::kCameraLead, v::kCameraHeight, 0});
  auto& follower = rig.AddComponent<ApeCameraFollower>();
  follower.offset = {v::kCameraLead, v::kCameraHeight, 0};
  follower.lerpStrenght = v::kCameraSmoothTime;
  GameObject& cameraObj = Child(rig, "Main Camera", {0, 0, -v::kCameraDistance});
  scene_parts::MainCamera(cameraObj).fieldOfView = 60;
  // The shaker is on the camera and the follower on the rig above it, so a shake of the camera's
  // own transform adds to the following instead of fighting it.
  cameraObj.AddComponent<CameraShaker>();

  GameObject& lines = GameObject::Create(scene, "SpeedLines");
  auto& anime = lines.AddComponent<AnimeEffectController>();
  anime.animeEffect = &Particles(lines, true, 1);
  lines.AddComponent<ParticleSystemRenderer>();
  anime.offset = {6, 1, 0};

  // Background layers that tile endlessly behind the track.
  for (auto [name, effect, z] : {std::tuple{"FarBackground", 0.8f, 40.0f}, std::tuple{"NearBackground", 0.5f, 20.0f}}) {
    GameObject& layer = GameObject::Create(scene, name);
    layer.transform.SetPosition({0, 4, z});
    auto& sprite = layer.AddComponent<SpriteRenderer>();
    sprite.sprite = MakeSprite(name, 4000, 1600, 100);
    layer.AddComponent<Ape2DParallax>().parallaxEffect = effect;
  }

  // Scores and items.
  GameObject::Create(scene, "ScoreController").AddComponent<ApeScoreController>();
  GameObject::Create(scene, "CollectableController").AddComponent<ApeCollectableController>();
  auto& difficulty = GameObject::Create(scene, "DifficultyController").AddComponent<ApeDifficultyController>();
  difficulty.timeIncrementor = v::kTimeIncrementor;
  difficulty.maxTimeScale = v::kMaxTimeScale;

  // The ape, then the tutorial (it moves the ape), then the distance tracker (it records where the ape starts).
  ApePlayerController& ape = BuildApe(scene);
  auto& tutorial = GameObject::Create(scene, "TutorialController").AddComponent<ApeTutorialController>();
  tutorial.tutorialActive = true;
  // The same offset that places the props and the camera rig. All three read kPlayerStartOffsetX,
  // so the teacher and the beer are beside the ape after the move.
  tutorial.playerStartOffset = {v::kPlayerStartOffsetX, 0, 0};
  tutorial.messages = {"Hey! Back to class!", "No bananas in my lesson!", "Sit down, you!"};
  BuildTutorialProps(scene, tutorial, ape);
  BuildPanels(scene, tutorial);
  auto& tracker = GameObject::Create(scene, "DistanceTracker").AddComponent<ApeTravelledDistanceTracker>();
  tracker.player = &ape.transform;

  // The level. The lianas' shared count is made with the scene, not by the first liana to start mid-run.
  ApeHorizontalLianaTrigger::swingingCount() = 0;
  GameObject& chunks = GameObject::Create(scene, n::kChunks);
  GameObject& first = Child(chunks, "FirstChunk");
  // Has to run before the generator is set up: the plain child has no ApeLevelChunk until the
  // builder adds it, and the GetComponent call below would find nothing.
  ape_chunks::BuildFirstChunk(first, shared);
  auto& generator = GameObject::Create(scene, "LevelGenerator").AddComponent<ApeLevelGenerator>();
  generator.firstChunk = first.GetComponent<ApeLevelChunk>();
  // The first chunk is already a child of this holder, so the generator's chunks and the
  // hand-built one share a parent.
  generator.chunksHolder = &chunks.transform;
  generator.poolChunksCount = v::kPoolChunksCount;
  generator.startChunks = ape_chunks::StartChunks(shared);
  generator.levelChunks = ape_chunks::LevelChunks(shared);
}
