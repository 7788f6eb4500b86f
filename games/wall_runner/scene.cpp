/*
 * Builds the whole game scene in code: camera, sounds, managers, track, player, match screen and
 * intro. BuildWallRunnerScene creates the objects, fills in their fields and stores the shared
 * ones on the hub, Plov_GameController, through which other classes find them. The functions above
 * it make single parts: animation graphs, effects, labels, the player and the intro's cast. Order
 * matters in two ways: some components must start before others, and some steps use what earlier
 * ones made, such as the track needing the chunk manager and the intro needing the canvas.
 */
#include "games/wall_runner/scene.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/layers/layer_names.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/circle_collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/wall_runner/plov_animation_list_static.h"
#include "games/wall_runner/plov_animator_controller.h"
#include "games/wall_runner/plov_camera_conroller.h"
#include "games/wall_runner/plov_chunk_manager.h"
#include "games/wall_runner/plov_chunk_movement_system.h"
#include "games/wall_runner/plov_difficulty_controller.h"
#include "games/wall_runner/plov_game_controller.h"
#include "games/wall_runner/plov_game_sdk_controller.h"
#include "games/wall_runner/plov_input_controller.h"
#include "games/wall_runner/plov_main_ui.h"
#include "games/wall_runner/plov_parallax.h"
#include "games/wall_runner/plov_player_controller.h"
#include "games/wall_runner/plov_point_controller.h"
#include "games/wall_runner/plov_powerup_controller.h"
#include "games/wall_runner/plov_red_gem_bonus_controller.h"
#include "games/wall_runner/plov_red_gem_player_undie.h"
#include "games/wall_runner/plov_score_system.h"
#include "games/wall_runner/plov_setting_controller.h"
#include "games/wall_runner/plov_texture_scrolling.h"
#include "games/wall_runner/plov_tutorial_controller.h"
#include "games/wall_runner/plov_tutorial_first.h"
#include "games/wall_runner/plov_ui_controller.h"
#include "games/wall_runner/scene_chunks.h"
#include "games/wall_runner/scene_names.h"
#include "games/wall_runner/scene_parts.h"
#include "games/wall_runner/scene_values.h"
#include "toolkit/audio_manager.h"
#include "toolkit/scene_parts.h"
#include "toolkit/swipe_system.h"
#include "toolkit/ui_parts.h"

using namespace engine;
using namespace wall_parts;
using scene_parts::AddSprite;
using scene_parts::Child;
namespace v = wall_scene;
namespace n = wall_names;
using A = Plov_AnimationListStatic;

namespace {

// The sounds the game plays by name.
constexpr const char* kSounds[] = {"Jump",      "Die",       "ShieldTake", "ShieldTake1", "CollectedRegDem",
                                   "BigJump",   "BoostGem",  "ThrowEnemy", "EnemyFall"};

// The player's animation graph turns around Run: Leap and Smash are entered from it by a trigger
// and go back to it. The trigger names come from Plov_AnimationListStatic, the list that the
// intro's steps use too.
AnimatorControllerPtr PlayerAnimations() {
  auto c = AnimatorController::Create("WallMonkey");
  c->AddState("Run", AnimationClip::Create("Run", 0.4f, true))
      .AddState("Leap", AnimationClip::Create("Leap", 0.3f))
      .AddState("Smash", AnimationClip::Create("Smash", 0.3f))
      .AddState("Dead", AnimationClip::Create("Dead", 1))
      .AddTrigger(std::string(A::Animation_RUN))
      .AddTrigger(std::string(A::Animation_DIE))
      .AddTrigger(std::string(A::Animation_JumpFight))
      .AddTrigger(std::string(A::Animation_AttackPlayerRun))
      .AddBool(std::string(A::Animation_BoostJump))
      .AddFloat(std::string(A::Animation_Param_Speed), v::kRunAnimSpeed);
  // Leap and Smash have no transition between them, so one has to return to Run before the other
  // can begin.
  c->AddTriggerTransition("Run", "Leap", std::string(A::Animation_JumpFight));
  c->AddTriggerTransition("Run", "Smash", std::string(A::Animation_AttackPlayerRun));
  c->AddTriggerTransition("Leap", "Run", std::string(A::Animation_RUN));
  // A leap ends in one of two ways: at once by the run trigger, or by itself when its 0.3 second
  // clip is over.
  c->AddExitTransition("Leap", "Run");
  c->AddExitTransition("Smash", "Run");
  c->AddTriggerTransition("Run", "Dead", std::string(A::Animation_DIE));
  // Death can begin on the wall or in mid-leap. Dead has no transition out, so the graph stays
  // there.
  c->AddTriggerTransition("Leap", "Dead", std::string(A::Animation_DIE));
  return c;
}

// The intro's characters have one looping state and no transitions. The five triggers are declared
// so that the names the intro's steps set exist, while what the viewer sees comes from the tweens.
AnimatorControllerPtr IntroAnimations(const char* name) {
  auto c = AnimatorController::Create(name);
  // The prefix keeps the clips of the two characters apart: IntroMonkeyIdle and IntroPlayerIdle.
  c->AddState("Idle", AnimationClip::Create(std::string(name) + "Idle", 1, true));
  for (std::string_view trigger : {A::Animation_Attack, A::Animation_DIE, A::Animation_RUN, A::Animation_JumpFight,
                                   A::Animation_AttackPlayerRun})
    c->AddTrigger(std::string(trigger));
  return c;
}

GameObject& Effect(GameObject& parent, const char* name) {
  GameObject& effect = Child(parent, name);
  auto& particles = effect.AddComponent<ParticleSystem>();
  particles.main.loop = false;
  particles.main.duration = 0.5f;
  particles.main.startLifetime = 0.5f;
  particles.emission.rateOverTime = 8.0f;
  effect.SetActive(false);
  return effect;
}

using scene_parts::UiChild;

Text& Label(GameObject& parent, std::string name, Vector2 anchor, std::string_view text) {
  return scene_parts::Label(parent, std::move(name), anchor, {400, 100}, text);
}

Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 size) {
  return scene_parts::Picture(parent, std::move(name), anchor, size, size);
}

// What the hub needs from BuildPlayer. The pointers are borrowed: the components belong to their
// scene objects.
struct PlayerParts {
  Plov_PlayerController* player;
  Plov_PointController* points;
};

// Builds the player in two layers: the root carries the hitbox and the scripts, and the child
// "Look" carries the pictures, animator and effects. The look can therefore be turned or scaled
// without changing the hitbox.
PlayerParts BuildPlayer(Scene& scene) {
  GameObject& root = GameObject::Create(scene, n::kPlayer);
  root.layer = n::kPlayerLayer;
  // The same place as LeftPoint below, so the run starts exactly on one of the two jump points.
  root.transform.SetPosition({-v::kWallX, v::kPlayerY, 0});
  auto& player = root.AddComponent<Plov_PlayerController>();
  player.timeToJump = v::kTimeToJump;
  player.curveForJump = AnimationCurve::EaseInOut(0, 0, 1, 1);
  player.jumpPower = v::kJumpPower;
  player.diePower = v::kDiePower;
  player.timerDie = v::kTimerDie;
  // The hitbox: a body that never sleeps, so the track's triggers always see it.
  auto& body = root.AddComponent<Rigidbody2D>();
  // Without gravity or rotation, physics neither pulls the body off the wall nor spins it; its
  // motion is left to the scripts.
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetSleepingAllowed(false);
  root.AddComponent<CircleCollider2D>().SetRadius(v::kPlayerRadius);

  GameObject& look = Child(root, "Look");
  player.look = &look.transform;
  AddSprite(look, "monkey_player", {0.8f, 0.8f}, 3);
  // The last argument of AddSprite sets the drawing order: trail 2, body 3, head 4, bubble 5. The
  // head thus covers the body, the bubble covers both and the trail stays behind.
  GameObject& head = Child(look, "Head", {0, 0.3f, 0});
  player.playerHead = &AddSprite(head, "head_left", {0.4f, 0.4f}, 4);
  // The 40 by 40 pictures match the 0.4 by 0.4 head above, a hundred to the unit, so changing
  // heads does not change the size.
  player.leftHead = MakeSprite("head_left", 40, 40);
  player.rightHead = MakeSprite("head_right", 40, 40);
  auto& animator = look.AddComponent<Animator>();
  animator.SetController(PlayerAnimations());
  auto& animations = root.AddComponent<Plov_AnimatorController>();
  animations._animator = &animator;
  player.animController = &animations;
  player.playerTakeGem = &Effect(look, "TakeGem");
  player.playerBigJump = &Effect(look, "BoostGlow");
  player.playerHit = &Effect(look, "HitFlash");
  GameObject& bubble = Child(look, "ShieldBubble");
  AddSprite(bubble, "shield_bubble", {1.1f, 1.1f}, 5);
  bubble.SetActive(false);
  player.shieldEffect.emplace_back(&bubble);
  auto& shieldSparks = Child(look, "ShieldSparks").AddComponent<ParticleSystem>();
  // Unlike the bursts from Effect, this object stays active and the particles wait to be played.
  // At 4 a second and a lifetime of 0.5, about 2 are alive at a time.
  shieldSparks.main.playOnAwake = false;
  shieldSparks.emission.rateOverTime = 4.0f;
  shieldSparks.main.startLifetime = 0.5f;
  player.shieldParticle = &shieldSparks;
  GameObject& trail = Child(look, "AttackTrail");
  AddSprite(trail, "attack_trail", {0.6f, 1}, 2);
  trail.SetActive(false);
  player.particleTrail = &trail;

  // The jump points have an object of their own and are not children of the player, since targets
  // under the player would move along with it.
  GameObject& pointsObj = GameObject::Create(scene, "JumpPoints");
  auto& points = pointsObj.AddComponent<Plov_PointController>();
  points.leftPoint = &Child(pointsObj, "LeftPoint", {-v::kWallX, v::kPlayerY, 0}).transform;
  points.rightPoint = &Child(pointsObj, "RightPoint", {v::kWallX, v::kPlayerY, 0}).transform;
  points.diePoint = &Child(pointsObj, "DiePoint", {0, v::kDieY, 0}).transform;
  return {&player, &points};
}

// The intro's own cast, in the upper half of the view, in front of the track.
void BuildIntro(Scene& scene, GameObject& canvas) {
  GameObject& root = GameObject::Create(scene, "Intro");
  // The positions below are local to this root: the monkey at (1.5, 3) stands at (1.5, 4.5) in the
  // world.
  root.transform.SetPosition({0, 1.5f, -1});
  auto& intro = root.AddComponent<Plov_TutorialFirst>();
  // Makes one actor with a sprite at drawing order 10. The return type is spelled out because a
  // deduced one would return a copy of the object, not a reference to it.
  auto cast = [&](const char* name, Vector3 at, Vector2 size, const char* picture) -> GameObject& {
    GameObject& obj = Child(root, name, at);
    AddSprite(obj, picture, size, 10);
    return obj;
  };
  GameObject& monkey = cast("IntroMonkey", {1.5f, 3, 0}, {0.7f, 0.7f}, "monkey");
  intro.monkey = &monkey.transform;
  auto& monkeyAnimator = monkey.AddComponent<Animator>();
  monkeyAnimator.SetController(IntroAnimations("IntroMonkey"));
  intro.monkeyAnimator = &monkeyAnimator;
  // The rock waits at y 1.6, just under the 1.8 where the monkey stops, so a throw starts at the
  // monkey. It is left active here; the intro's Start hides it after recording its place.
  intro.projectileMakaka = &cast("IntroRock", {1.5f, 1.6f, 0}, {0.3f, 0.3f}, "rock").transform;
  GameObject& player = cast("IntroPlayer", {-1.5f, -1, 0}, {0.7f, 0.7f}, "monkey_player");
  intro.player = &player.transform;
  auto& playerAnimator = player.AddComponent<Animator>();
  playerAnimator.SetController(IntroAnimations("IntroPlayer"));
  intro.playerAnimator = &playerAnimator;
  intro.dedHead = &AddSprite(Child(player, "IntroHead", {0, 0.3f, 0}), "head_left", {0.35f, 0.35f}, 11);
  intro.leftHead = MakeSprite("head_left", 35, 35);
  intro.rightHead = MakeSprite("head_right", 35, 35);
  GameObject& second = cast("IntroRunner", {1.5f, 3.5f, 0}, {0.7f, 0.7f}, "monkey");
  intro.monkeyMoveSecond = &second.transform;
  // Hidden until Step7 brings it in.
  second.SetActive(false);
  intro.obstacle = &cast("IntroObstacle", {1.5f, 3.5f, 0}, {0.7f, 0.7f}, "spike").transform;
  GameObject& gems = Child(root, "IntroGems", {-1.5f, 3, 0});
  intro.gemParent = &gems.transform;
  int index = 0;
  for (auto* slot : {&intro.gem1, &intro.gem2, &intro.gem3}) {
    // The gems stand one above the other at 0, 0.8 and 1.6. Their parent moves down, so the
    // lowest, gem1, reaches the player first, in the order the steps take them.
    GameObject& gem = Child(gems, "IntroGem" + std::to_string(index), {0, 0.8f * static_cast<float>(index), 0});
    AddSprite(gem, "red_gem", {0.4f, 0.4f}, 10);
    gem.SetActive(false);
    *slot = &gem;
    ++index;
  }
  intro.rendererNumberGem = &AddSprite(Child(root, "IntroGemCount", {0, 4, 0}), "gem_count_0", {0.6f, 0.3f}, 12);
  // The index is the number of gems taken, 0 to 2. There is no picture for 3, because the third
  // gem hides the counter.
  for (int i = 0; i < 3; ++i) intro.spriteFoGem.push_back(MakeSprite("gem_count_" + std::to_string(i), 60, 30));
  GameObject& finger = cast("IntroFinger", {0, -2, 0}, {0.5f, 0.5f}, "finger");
  // The finger's pulse in Plov_TutorialFirst grows to a fixed 0.12, so a change to this 0.1 needs
  // a matching change there.
  finger.transform.SetLocalScale({0.1f, 0.1f, 0.1f});
  finger.SetActive(false);
  intro.finger = &finger.transform;
  // Both badges are left at full size, because the intro's Start records that scale before
  // shrinking them to zero.
  intro.loseTransform = &cast("IntroLose", {0, 1, 0}, {2, 1}, "badge_lose").transform;
  intro.goodPoint = &cast("IntroWin", {0, 1, 0}, {2, 1}, "badge_win").transform;
  // Each pair joins the address of an intro field to a name, which serves as both object and
  // sprite name. The effects start hidden until a step shows them.
  for (auto [slot, name] : {std::pair{&intro.vfxKillMonkey, "IntroKillFx"}, std::pair{&intro.playerVFX, "IntroBoostFx"},
                            std::pair{&intro.weaponTrail, "IntroTrail"}}) {
    GameObject& fx = cast(name, {0, 0, 0}, {0.5f, 0.5f}, name);
    fx.SetActive(false);
    *slot = &fx;
  }
  // Each back is 2.8 wide and centred at 1.4 to either side, so together they cover -2.8 to 2.8
  // with no gap. Drawing order 9 puts them just behind the cast.
  for (auto [slot, name, x] : {std::tuple{&intro.back1, "IntroBack1", -1.4f}, std::tuple{&intro.back2, "IntroBack2", 1.4f}}) {
    auto& back = AddSprite(Child(root, name, {x, 1.5f, 1}), "intro_back", {2.8f, 7}, 9);
    back.material().SetFloat("_Speed", v::kIntroStartSpeed);
    *slot = &back;
  }
  // The targets must be children of this root, like the cast: the steps read a target's local
  // position and use it as the actor's local position, which would be off under another parent.
  intro.secondPoint = &Child(root, "IntroThrowFrom", {1.5f, 1.8f, 0}).transform;
  intro.jumpPoint = &Child(root, "IntroHitTo", {-1.5f, -2.5f, 0}).transform;
  intro.jupmPointRightCorner = &Child(root, "IntroLeapTo", {1.5f, -1, 0}).transform;
  intro.projectileToAvoidPos = &Child(root, "IntroMissTo", {-1.5f, -3.5f, 0}).transform;
  intro.pointToMoveSecondMonkey = &Child(root, "IntroRunnerTo", {1.5f, -1, 0}).transform;
  intro.pointToMove = &Child(root, "IntroObstacleTo", {1.5f, -2, 0}).transform;
  intro.posToMoveGem = &Child(root, "IntroGemsTo", {-1.5f, -2, 0}).transform;
  // From here to boosSpeed, the scene values replace the defaults in the class, so changing a
  // default there has no effect on this intro.
  intro.deurationMonkeyMove = v::kIntroMonkeyMove;
  intro.durationThrowProjectile = v::kIntroThrowDelay;
  intro.durationToKillPlayer = v::kIntroProjectileFlight;
  intro.jumpPower = v::kIntroHitJumpPower;
  intro.durationJump = v::kIntroHitJumpSeconds;
  intro.jumpPowerToJump = v::kIntroLeapPower;
  intro.durationFly = v::kIntroLeapSeconds;
  intro.timeToMove = v::kIntroSecondMonkeyMove;
  intro.timeToKillSecondMonkey = v::kIntroKillSecondMonkey;
  intro.durationObstacle = v::kIntroObstacleMove;
  intro.durationToMove = v::kIntroGemRowMove;
  intro.gem1Take = v::kIntroGem1;
  intro.gem2Take = v::kIntroGem2;
  intro.gem3Take = v::kIntroGem3;
  intro.startSpeed = v::kIntroStartSpeed;
  intro.boosSpeed = v::kIntroBoostSpeed;
  // The hint hangs under the canvas, outside the intro's own object. Switching that object off
  // would not hide it, so the intro keeps a reference to do so.
  GameObject& ui = UiChild(canvas, "IntroUI", {0.5f, 0.8f}, {800, 200});
  Label(ui, "IntroHint", {0.5f, 0.5f}, "Tap to leap to the other wall");
  intro.tutorialUI = &ui;
}

}  // namespace

void BuildWallRunnerScene(Scene& scene) {
  // The layer gets its name before any object of the scene is made, so a lookup by name can find
  // it from the start.
  Rt().Statics<LayerNames>().names[n::kPlayerLayer] = n::kPlayerLayerName;

  Camera& camera = scene_parts::FlatCamera(scene, "Main Camera", {0, 0, -10}, v::kCameraSize);
  auto& fit = camera.gameObject.AddComponent<PLOV_CameraConroller>();
  fit.thisCamera = &camera;
  // The height goes first and the width second.
  fit.screenDefoultSize = {v::kReferenceHeight, v::kReferenceWidth};

  // The sound manager starts before anything plays.
  auto& audio = GameObject::Create(scene, "AudioManager").AddComponent<AudioManager>();
  // The name is the key a sound is played by, so it must match the callers' strings exactly, as
  // "ShieldTake" does in Plov_ShieldBonus.
  for (const char* name : kSounds) {
    Sound sound;
    sound.name = name;
    sound.clip = AudioClip::Create(name, 1);
    audio.sounds.push_back(std::move(sound));
  }

  GameObject::Create(scene, "GameSdkController").AddComponent<Plov_GameSdkController>();
  // Not stored on the hub: the tutorial controller reaches it through its own Instance().
  GameObject::Create(scene, "UIController").AddComponent<Plov_UIController>();
  auto& swipes = GameObject::Create(scene, "SwipeSystem").AddComponent<SwipeSystem>();

  // The hub starts before the gem controller, whose first boost end then sets the normal speed.
  GameObject& hubObj = GameObject::Create(scene, "GameController");
  auto& hub = hubObj.AddComponent<Plov_GameController>();
  hub.speedSettings = {v::kSpeedDownSeconds, v::kSpeedUpSeconds};
  hub.speedPlayerSettings = {v::kRunAnimSpeed, v::kBoostAnimSpeed};
  // Two fields with close names: inputController holds the swipe system, while
  // Plov_InputController below holds the component of that type.
  hub.inputController = &swipes;
  hub.audioController = &audio;
  hub.Plov_InputController = &GameObject::Create(scene, "InputController").AddComponent<Plov_InputController>();

  auto& scores = GameObject::Create(scene, "ScoreSystem").AddComponent<Plov_ScoreSystem>();
  scores.scorePerTick = v::kScorePerTick;
  scores.tickPerSecond = v::kTickPerSecond;
  scores.speedUpScorePerTick = v::kSpeedUpScorePerTick;
  scores.speedUpTickPerSecond = v::kSpeedUpTickPerSecond;
  hub.scoreSystem = &scores;

  GameObject& timeObj = GameObject::Create(scene, "DifficultyController");
  auto& time = timeObj.AddComponent<Plov_DifficultyController>();
  auto& wind = Child(timeObj, "Wind").AddComponent<ParticleSystem>();
  // At 3 particles a second and a lifetime of 1 second, about 3 are alive at once, well under the
  // limit of 8. A much stronger wind would run into that limit.
  wind.emission.rateOverTime = 3.0f;
  wind.main.startLifetime = 1.0f;
  wind.main.maxParticles = 8;
  time.wind = &wind;
  hub.timeController = &time;
  // No values are set, so the class default applies: a biome step of 200 points.
  hub.settingController = &GameObject::Create(scene, "SettingController").AddComponent<Plov_SettingController>();

  auto& chunks = GameObject::Create(scene, "ChunkManager").AddComponent<Plov_ChunkManager>();
  hub.chunkManager = &chunks;
  auto& gems = GameObject::Create(scene, "RedGemBonusController").AddComponent<Plov_RedGemBonusController>();
  gems.durationEffect = v::kBoostSeconds;
  gems.countNeedGem = v::kCountNeedGem;
  gems.normalColor = Color::red();
  gems.secondColor = Color(0.3f, 0.3f, 0.3f, 0.6f);
  hub.redGemBonusController = &gems;
  GameObject::Create(scene, "RedGemPlayerUndie").AddComponent<Plov_RedGemPlayerUndie>();
  auto& power = GameObject::Create(scene, "PowerupController").AddComponent<Plov_PowerupController>();
  hub.powerupController = &power;

  // The track is built from the chunk manager and the power's event, so both must exist by now.
  // The object it returns is the one the movement system below moves.
  GameObject& track = wall_chunks::BuildTrack(scene, chunks, power.PowerEffect);
  chunks.PoolsHoldMoreThan(v::kChunksOnTrack);
  auto& movement = GameObject::Create(scene, "ChunkMovement").AddComponent<Plov_ChunkMovementSystem>();
  movement.chunkHolder = &track.transform;
  movement.moveSpeed = v::kNormalSpeed;
  movement.speedSettings = {v::kNormalSpeed, v::kBoostSpeed};
  movement.resetTime = v::kResetTime;
  hub.chunkMovementSystem = &movement;
  // The camera's component was made first, but its list of backgrounds can be filled only now that
  // the pools exist. A pool without a parallax effect adds nothing.
  for (auto& pool : chunks.settingPool)
    if (pool.parallaxEffect) fit.bg.emplace_back(pool.parallaxEffect->background);

  GameObject& startBack = GameObject::Create(scene, "StartBackground");
  startBack.transform.SetPosition({0, 0, 8});
  // The camera size is half the view's height, so twice the half width by twice the size fills the
  // view. Drawing order -10 keeps it behind the rest.
  auto& startSprite = AddSprite(startBack, "start_back", {v::kViewHalfWidth * 2, v::kCameraSize * 2}, -10);
  // The same speed as the intro's backs, so both scroll alike until the first tap.
  startSprite.material().SetFloat("_Speed", v::kIntroStartSpeed);
  startBack.AddComponent<Plov_TextureScrolling>().rendererSprite = &startSprite;
  fit.bg.emplace_back(&startBack.transform);

  PlayerParts parts = BuildPlayer(scene);
  hub.playerController = parts.player;
  hub.jumpPoint = parts.points;

  // The match screen.
  GameObject& canvasObj = GameObject::Create(scene, n::kCanvas);
  canvasObj.AddComponent<Canvas>();
  auto& ui = canvasObj.AddComponent<Plov_MainUI>();
  ui.playerScoreText = &Label(canvasObj, n::kPlayerScore, {0.25f, 0.95f}, "0 m");
  ui.enemiesScoreText = &Label(canvasObj, n::kEnemyScore, {0.75f, 0.95f}, "0 m");
  ui.playerName = &Label(canvasObj, n::kPlayerName, {0.25f, 0.91f}, "");
  ui.enemyName = &Label(canvasObj, n::kEnemyName, {0.75f, 0.91f}, "");
  // Created hidden; the match screen keeps the reference to show it.
  GameObject& warning = Picture(canvasObj, n::kWarning, {0.5f, 0.8f}, {160, 160}).gameObject;
  warning.SetActive(false);
  ui.warning = &warning;
  GameObject& restart = UiChild(canvasObj, "RestartButton", {0.5f, 0.4f}, {400, 160});
  restart.AddComponent<Image>().sprite = MakeSprite("restart", 400, 160);
  ui.buttonRestart = &restart.AddComponent<Button>();
  ui.needRestart = v::kNeedRestart;
  ui.shieldNormal = MakeSprite("shield_icon", 120, 120);
  ui.shieldActive = MakeSprite("shield_icon_on", 120, 120);
  ui.shieldImage = &Picture(canvasObj, n::kShieldIcon, {0.9f, 0.85f}, {120, 120});
  // No icon until the power is granted.
  ui.shieldImage->gameObject.SetActive(false);
  ui.shieldInterval = v::kShieldInterval;
  ui.colorNormalShield = Color(1, 1, 1, 0.8f);
  hub.mainUI = &ui;
  // One icon for each gem needed, from the same constant as countNeedGem, so the row and the goal
  // agree. The anchors step by 0.08 from 0.1, which puts the third icon at 0.26.
  for (int i = 0; i < v::kCountNeedGem; ++i)
    gems.imageList.emplace_back(
        &Picture(canvasObj, "GemIcon" + std::to_string(i), {0.1f + 0.08f * static_cast<float>(i), 0.85f}, {80, 80}));

  GameObject& tapToPlay = UiChild(canvasObj, n::kTapToPlay, {0.5f, 0.3f}, {800, 200});
  Label(tapToPlay, "TapToPlayText", {0.5f, 0.5f}, "Tap to play");
  GameObject& swipeHint = UiChild(canvasObj, "SwipeToJump", {0.5f, 0.2f}, {400, 120});
  auto& tutorial = GameObject::Create(scene, "TutorialController").AddComponent<Plov_TutorialController>();
  tutorial.tapToPlay = &tapToPlay;
  // The tutorial hides this hint by setting the group's alpha to 0, so it needs a CanvasGroup and
  // not only an object.
  tutorial.swipeToJump = &swipeHint.AddComponent<CanvasGroup>();
  hub.tutorialController = &tutorial;

  // Comes after the canvas, because the intro hangs its hint there.
  BuildIntro(scene, canvasObj);
}
