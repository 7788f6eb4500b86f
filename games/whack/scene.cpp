/*
 * Builds the whole scene in code: camera, sounds, match controller, holes, character choice, hub
 * and screen. Sprites, animator controllers and text prefabs are made once in Shared and handed to
 * the builders, which create their objects, wire them together and return the part the caller
 * needs. BuildWhackScene then hangs those parts on the hub. One numbering runs through it all: 0
 * to 4 are the good characters and 5 to 9 their bad twins, and the sprites, presets, triggers and
 * spawn table must agree on it.
 */
#include "games/whack/scene.h"

#include <array>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "games/whack/pyx_difficulty_controller.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_dog_manager.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_input_manager.h"
#include "games/whack/pyx_main_ui.h"
#include "games/whack/pyx_mouce_trigger.h"
#include "games/whack/pyx_powerup_controller.h"
#include "games/whack/pyx_score_system.h"
#include "games/whack/pyx_sdk_game_controller.h"
#include "games/whack/pyx_spawner.h"
#include "games/whack/pyx_tutorial_controller.h"
#include "games/whack/pyx_ui_controller.h"
#include "games/whack/scene_names.h"
#include "games/whack/scene_values.h"
#include "toolkit/audio_manager.h"
#include "toolkit/damage_text_prefab.h"
#include "toolkit/scene_parts.h"
#include "toolkit/sound_parts.h"
#include "toolkit/ui_parts.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace v = whack_scene;
namespace names = whack_names;

// Must stay twice kCharacters, because a bad object's number is worked out as its index less
// kCharacters.
constexpr int kObjectsPerHole = 10;
constexpr int kCharacters = 5;

using scene_parts::Child;
using scene_parts::NamedSound;
using scene_parts::Picture;
using scene_parts::UiChild;
using scene_parts::UnitSprite;

engine::BoxCollider2D& TapBox(GameObject& go, Vector2 size) {
  return scene_parts::Box2D(go, size, true);  // taps only: nothing here collides
}

// A character's looks: hidden, rising, up, going down, and its two hit animations; each clip lasts a second, so the
// animator's speed sets its time.
engine::AnimatorControllerPtr DogLooks(const std::string& name) {
  auto looks = engine::AnimatorController::Create(name);
  looks->AddState("Hidden", engine::AnimationClip::Create("Hidden", 1, true))
      .AddState("Rising", engine::AnimationClip::Create("Rising", 1))
      .AddState("Idle", engine::AnimationClip::Create("Idle", 1, true))
      .AddState("Falling", engine::AnimationClip::Create("Falling", 1))
      .AddState("Hit", engine::AnimationClip::Create("Hit", 1))
      .AddState("Shocked", engine::AnimationClip::Create("Shocked", 1));
  looks->SetDefaultState("Hidden");
  looks->AddTriggerTransition("", "Rising", PYX_AnimatorController::MOVE_UP);
  looks->AddTriggerTransition("", "Falling", PYX_AnimatorController::MOVE_DOWN);
  looks->AddTriggerTransition("", "Hit", PYX_AnimatorController::INTERACTION);
  looks->AddTriggerTransition("", "Shocked", PYX_AnimatorController::POWER_INTERACTION);
  // Rising is the one state that moves on by itself, into the looping Idle. Falling, Hit and
  // Shocked have no exit and last until another trigger comes.
  looks->AddExitTransition("Rising", "Idle");
  return looks;
}

// The hammer's strikes in one character's style.
engine::AnimatorControllerPtr HammerLooks(int character) {
  const std::string style = "Hammer" + std::to_string(character);
  auto looks = engine::AnimatorController::Create(style);
  looks->AddState("Idle", engine::AnimationClip::Create(style + "Idle", 1, true));
  // Each strike constant serves as state name, clip suffix and trigger name at once. The trigger
  // therefore starts the state of the same name, which drops back to Idle after its half-second
  // clip.
  for (const char* strike : {PYX_HammerEffect::HIT, PYX_HammerEffect::DAMAGE, PYX_HammerEffect::POWER_DAMAGE}) {
    looks->AddState(strike, engine::AnimationClip::Create(style + strike, 0.5f));
    looks->AddTriggerTransition("", strike, strike);
    looks->AddExitTransition(strike, "Idle");
  }
  looks->SetDefaultState("Idle");
  return looks;
}

// With a null off there is no trigger back from On. The power icon is built that way, while the
// lightning passes both triggers.
engine::AnimatorControllerPtr TwoStateLooks(const std::string& name, const char* on, const char* off) {
  auto looks = engine::AnimatorController::Create(name);
  looks->AddState("Off", engine::AnimationClip::Create(name + "Off", 1, true))
      .AddState("On", engine::AnimationClip::Create(name + "On", 1, true));
  looks->SetDefaultState("Off");
  looks->AddTriggerTransition("", "On", on);
  if (off) looks->AddTriggerTransition("", "Off", off);
  return looks;
}

// The assets that holes, choice and screen draw on. Making them once gives the scene ten looks and
// ten animator controllers in total rather than ten for each hole.
struct Shared {
  std::array<engine::SpriteRef, kObjectsPerHole> looksOf;
  std::array<engine::AnimatorControllerPtr, kObjectsPerHole> animationsOf;
  std::array<engine::AnimatorControllerPtr, kCharacters> hammerStyles;
  engine::SpriteRef rim = UnitSprite("hole_front", {v::kRimWidth, v::kRimHeight});
  engine::SpriteRef hammer = UnitSprite("hammer", {1.2f, 1.2f});
  engine::Prefab loseHp = DamageTextPrefab(names::kLoseHpText);
  engine::Prefab gainScore = DamageTextPrefab(names::kScoreText);
  engine::Prefab combo = DamageTextPrefab(names::kComboText, {0, -v::kComboTextDrop, 0});

  Shared() {
    for (int k = 0; k < kObjectsPerHole; ++k) {
      // Index 3 gives "dog_3" and index 8 gives "bad_dog_3", so twins share a number.
      const std::string kind =
          k < kCharacters ? "dog_" + std::to_string(k) : "bad_dog_" + std::to_string(k - kCharacters);
      looksOf[static_cast<size_t>(k)] = UnitSprite(kind, {v::kDogWidth, v::kDogHeight});
      animationsOf[static_cast<size_t>(k)] = DogLooks(kind);
    }
    // Hammer styles go by character, not by pop-up object, hence the shorter loop.
    for (int c = 0; c < kCharacters; ++c) hammerStyles[static_cast<size_t>(c)] = HammerLooks(c);
  }
};

// Splits the index as the sprite names do: 7 takes the bad prefix and the number 2.
std::string ObjectName(int k) {
  return k < kCharacters ? names::kGoodPrefix + std::to_string(k) : names::kBadPrefix + std::to_string(k - kCharacters);
}

// Holes are numbered row by row. Taking 1 from the column puts column 1 at x = 0, so with three
// columns hole 5 is column 2 of row 1, one spacing to the right of the centre. The row indexes
// kRowY directly, so the hole number must stay within the rows listed there.
Vector3 HolePosition(int hole) {
  const int column = hole % v::kColumns;
  const int row = hole / v::kColumns;
  return {(static_cast<float>(column) - 1) * v::kColumnSpacing, v::kRowY[static_cast<size_t>(row)], 0};
}

// The front lip first: where it overlaps a character the point query finds it and the tap stops there.
void AddRim(GameObject& hole, const Shared& shared) {
  // The camera stands at z -10, so the rim at -1 is nearer to it than the characters at 0.
  GameObject& rim = Child(hole, names::kRim, {0, v::kRimCentreY, -1});
  rim.AddComponent<engine::SpriteRenderer>().sprite = shared.rim;
  TapBox(rim, {v::kRimWidth, v::kRimHeight});
}

// One pop-up object: its look, tap collider and trigger, animator, and the points the hammer and texts use.
struct PopUp {
  // These pointers are for wiring only: the struct owns nothing, and the components belong to the
  // game object they were added to.
  GameObject* object;
  engine::BoxCollider2D* collider;
  PYX_MouceTrigger* trigger;
  PYX_AnimatorController* animations;
};

PopUp AddPopUp(GameObject& parent, std::string name, const engine::SpriteRef& look,
               const engine::AnimatorControllerPtr& animations) {
  // Starts at the lowered height, the same one Presset gives as the bottom place, so the first
  // rise begins where the object already is.
  GameObject& go = Child(parent, std::move(name), {0, v::kDogBottomY, 0});
  go.layer = v::kDogLayer;
  go.AddComponent<engine::SpriteRenderer>().sprite = look;
  auto& collider = TapBox(go, {v::kDogWidth, v::kDogHeight});
  auto& trigger = go.AddComponent<PYX_MouceTrigger>();
  auto& animator = go.AddComponent<engine::Animator>();
  animator.SetController(animations);
  auto& wrapper = go.AddComponent<PYX_AnimatorController>();
  wrapper.dogoAnimator = &animator;
  return {&go, &collider, &trigger, &wrapper};
}

// The values go by field order, top place before bottom place. Swapped, they would still compile
// and turn the motion upside down.
PYX_MovementPresset Presset(const PopUp& p) {
  return {&p.object->transform, p.collider, {0, v::kDogTopY, 0}, {0, v::kDogBottomY, 0}};
}

// Builds one hole with its rim, ten pop-up objects and a single hammer. The loop fills several
// lists side by side, so place k in the presets, the animators and the three point lists means the
// same object; a new list must be filled in the same order.
PYX_Dog& AddHole(GameObject& holes, int index, const Shared& shared) {
  GameObject& hole = Child(holes, names::kHolePrefix + std::to_string(index), HolePosition(index));
  AddRim(hole, shared);
  auto& dog = hole.AddComponent<PYX_Dog>();
  auto& movement = hole.AddComponent<PYX_DogMovement>();
  auto& hammer = hole.AddComponent<PYX_HammerEffect>();
  dog.dogMovement = &movement;
  dog.hammerEffect = &hammer;
  for (int k = 0; k < kObjectsPerHole; ++k) {
    const PopUp p = AddPopUp(hole, ObjectName(k), shared.looksOf[static_cast<size_t>(k)],
                             shared.animationsOf[static_cast<size_t>(k)]);
    // The triggers are the exception to the shared numbering: they are split in two lists, so
    // entry 2 of damageTriggers belongs to object 7.
    movement.movementPressets.push_back(Presset(p));
    (k < kCharacters ? dog.scoreTriggers : dog.damageTriggers).push_back(p.trigger);
    dog.dogosAnimators.push_back(p.animations);
    // The hammer strikes the character's head; the sparks fly at its face; the texts start just above it.
    hammer.hammerPositions.push_back(&Child(*p.object, "HammerPoint", {0.3f, 0.7f, -2}).transform);
    // The points are children of the pop-up object, not of the hole, so they rise and sink with
    // it.
    hammer.bonkParticlePositions.push_back(&Child(*p.object, "BonkPoint", {0, 0.4f, -2}).transform);
    hammer.effectPositions.push_back(&Child(*p.object, "EffectPoint", {0, 1.0f, -3}).transform);
  }
  GameObject& hammerObject = Child(hole, names::kHammer, {0, 0, -2});
  hammerObject.AddComponent<engine::SpriteRenderer>().sprite = shared.hammer;
  auto& hammerAnimator = hammerObject.AddComponent<engine::Animator>();
  // Begins with character 0's style; the full set is handed over below.
  hammerAnimator.SetController(shared.hammerStyles[0]);
  hammerObject.SetActive(false);
  hammer.hammer = &hammerObject.transform;
  hammer.hammerAnimator = &hammerAnimator;
  auto& bonk = Child(hole, "BonkParticle").AddComponent<engine::ParticleSystem>();
  // Neither played at the start nor repeated: the burst waits to be called and lasts 0.3 s.
  bonk.main.playOnAwake = false;
  bonk.main.loop = false;
  bonk.main.duration = 0.3f;
  hammer.bonkParticle = &bonk;
  // Pushed in character order, so entry c is the style of character c.
  for (const auto& style : shared.hammerStyles) hammer.animators.push_back(style);
  hammer.loseHP = shared.loseHp;
  hammer.gainScore = shared.gainScore;
  hammer.comboTextEffect = shared.combo;
  return dog;
}

// Builds one character of the choice at the place of an ordinary hole. Its movement gets a single
// preset, which makes the character object 0, the index PYX_TutorialDogo passes for each move.
PYX_TutorialDogo& AddChoice(GameObject& parent, int character, const Shared& shared) {
  // The table needs an entry for each of the kCharacters characters, as the index is not checked
  // here.
  const int holeIndex = v::kTutorialHoles[static_cast<size_t>(character)];
  GameObject& root = Child(parent, "TutorialDogo" + std::to_string(character), HolePosition(holeIndex));
  auto& dogo = root.AddComponent<PYX_TutorialDogo>();
  auto& movement = root.AddComponent<PYX_DogMovement>();
  const PopUp p =
      AddPopUp(root, names::kCharacterPrefix + std::to_string(character),
               shared.looksOf[static_cast<size_t>(character)], shared.animationsOf[static_cast<size_t>(character)]);
  // Hidden and out of reach until the first tap raises it.
  p.collider->SetEnabled(false);
  p.object->SetActive(false);
  movement.movementPressets.push_back(Presset(p));
  dogo.dogMovement = &movement;
  dogo.interactionTrigger = p.trigger;
  dogo.dogoAnimator = p.animations;
  // This is the number the tutorial announces through OnTutorialComplete when the character is
  // picked.
  dogo.characterIndex = character;
  dogo.baseAnimationSpeed = v::kTutorialRiseSeconds;
  return dogo;
}

// Gives the names and scores one common box, so the two sides of the screen match.
engine::Text& Label(GameObject& parent, std::string name, Vector2 anchor, const char* text) {
  return scene_parts::Label(parent, std::move(name), anchor, {360, 90}, text);
}

// Builds the canvas with both parts of the screen and returns their common owner. The power
// controller comes in by reference because its lightning animator is made here, so it has to exist
// before the screen does.
PYX_MainUI& AddScreen(engine::Scene& scene, const Shared& shared, PYX_PowerupController& powerup) {
  GameObject& canvasObject = GameObject::Create(scene, names::kCanvas);
  canvasObject.AddComponent<engine::Canvas>();
  auto& ui = canvasObject.AddComponent<PYX_MainUI>();

  auto& game = canvasObject.AddComponent<PYX_InGameUI>();
  game.playerNameText = &Label(canvasObject, names::kPlayerName, {0.2f, 0.96f}, "");
  game.playerScoreText = &Label(canvasObject, names::kPlayerScore, {0.2f, 0.91f}, "0");
  game.enemieNameText = &Label(canvasObject, names::kEnemieName, {0.8f, 0.96f}, "");
  game.enemieScoreText = &Label(canvasObject, names::kEnemieScore, {0.8f, 0.91f}, "0");
  // The icons start at 0.4 and stand 0.1 apart: three lives would sit at 0.4, 0.5 and 0.6.
  for (int j = 0; j < v::kHpCount; ++j)
    game.hps.push_back(
        &Picture(canvasObject, names::kLifePrefix + std::to_string(j), {0.4f + 0.1f * j, 0.85f}, {80, 80}).transform);
  // The good looks alone, since only characters 0 to 4 can be chosen; entry c is character c.
  for (int c = 0; c < kCharacters; ++c) game.characterIconSprites.push_back(shared.looksOf[static_cast<size_t>(c)]);
  auto& character = Picture(canvasObject, names::kCharacterIcon, {0.5f, 0.93f}, {140, 140});
  // No character is chosen yet, so the icon starts fully transparent.
  character.SetAlpha(0);
  game.characterImage = &character;
  auto& power = Picture(canvasObject, names::kPowerIcon, {0.9f, 0.85f}, {120, 120});
  auto& powerAnimator = power.gameObject.AddComponent<engine::Animator>();
  powerAnimator.SetController(TwoStateLooks("PowerIcon", PYX_InGameUI::ACTIVATE, nullptr));
  // No power has been granted at this point, so the icon starts inactive.
  power.gameObject.SetActive(false);
  game.powerupAnimatopr = &powerAnimator;
  game.powerupImage = &power;
  // The icon fades evenly over the power's last seconds.
  game.disableCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  auto& tutorial = canvasObject.AddComponent<PYX_TutorialUI>();
  GameObject& tutoImage = Picture(canvasObject, names::kTutoImage, {0.5f, 0.5f}, {900, 600}).gameObject;
  // The first image fades through a CanvasGroup and the choice image through its own alpha, as the
  // two field types in PYX_TutorialUI require.
  tutorial.tutoImage = &tutoImage.AddComponent<engine::CanvasGroup>();
  tutorial.ChoseYourCoinImage = &Picture(canvasObject, names::kChooseImage, {0.5f, 0.8f}, {900, 200});
  tutorial.fadeDur = v::kTutorialImageFade;

  // The screen's flash while the power lasts.
  auto& lightning = Picture(canvasObject, names::kLightning, {0.5f, 0.5f}, {1080, 1920});
  // Half transparent, so the game stays visible through the large picture.
  lightning.SetAlpha(0.5f);
  auto& lightningAnimator = lightning.gameObject.AddComponent<engine::Animator>();
  // These are the triggers TryActivatePower and EndPower set, so the flash switches on and off
  // with the power.
  lightningAnimator.SetController(
      TwoStateLooks("Lightning", PYX_PowerupController::ACTIVATE, PYX_PowerupController::EXIT));
  powerup.uiLightningEffect = &lightningAnimator;

  ui.inGameUI = &game;
  ui.tutorialUI = &tutorial;
  return ui;
}

}  // namespace

// Some steps depend on earlier ones: Shared comes before the holes, the choice and the screen, the
// pool and the tutorial before the hub that refers to them, and the power controller before
// AddScreen.
void BuildWhackScene(engine::Scene& scene) {
  engine::Camera& camera = scene_parts::FlatCamera(scene, names::kMainCamera, {0, 0, -10}, v::kCameraHalfHeight);

  // Sounds start before anything plays one.
  auto& audio = GameObject::Create(scene, "AudioManager").AddComponent<AudioManager>();
  // The names come from the classes that play them. The tutorial's SPAWN and ESCAPE hold the same
  // texts as the spawner's, so they need no entries of their own.
  for (const char* name :
       {PYX_Spawner::SPAWN, PYX_Spawner::ESCAPE, PYX_Dog::GOOD_HIT, PYX_Dog::BAD_HIT, PYX_TutorialController::SELECT})
    audio.sounds.push_back(NamedSound(name, 0.4f));
  // The electric buzz loops while the power lasts.
  audio.sounds.push_back(NamedSound(PYX_PowerupController::ELECTYFY, 1, true));

  // The power controller casts the match instance to this very type; with another controller here
  // the power could not be activated.
  auto& match = GameObject::Create(scene, "GameController").AddComponent<PYX_Sdk_GameController>();
  match.gameId = kWhackGameId;
  GameObject::Create(scene, "UIController").AddComponent<PYX_UIController>();

  const Shared shared;

  // --- The holes. ---
  GameObject& holes = GameObject::Create(scene, names::kHoles);
  auto& pool = holes.AddComponent<PYX_DogManager>();
  // Hole i becomes entry i of the pool and stands at HolePosition(i).
  for (int i = 0; i < v::kHoleCount; ++i) pool.currentDogs.push_back(&AddHole(holes, i, shared));

  // --- The choice. ---
  GameObject& choice = GameObject::Create(scene, "Tutorial");
  auto& tutorial = choice.AddComponent<PYX_TutorialController>();
  for (int c = 0; c < kCharacters; ++c) tutorial.tutorialDogos.push_back(&AddChoice(choice, c, shared));
  // At z 5 the backdrop is farther from the camera than the characters at 0.
  GameObject& back = Child(choice, names::kTutorialBack, {0, 0, 5});
  auto& backSprite = back.AddComponent<engine::SpriteRenderer>();
  // Twice the half sizes covers the view from edge to edge: a half height of 10 would give 20.
  backSprite.sprite = UnitSprite("tutorial_back", {v::kViewHalfWidth * 2, v::kCameraHalfHeight * 2});
  tutorial.tutoBack = &backSprite;

  // --- The hub and its parts. ---
  GameObject& hubObject = GameObject::Create(scene, "PYX_GameController");
  auto& hub = hubObject.AddComponent<PYX_GameController>();
  // AddScreen draws its life icons from the same constant, which keeps lives and icons equal in
  // number.
  hub.hpCount = v::kHpCount;
  hub.dogManager = &pool;
  hub.tutorialController = &tutorial;

  auto& difficulty = hubObject.AddComponent<PYX_DifficultyController>();
  // All five settings come from the scene's values, so the pace of the match is tuned there and
  // not in this function.
  difficulty.scoreSettings = v::kScoreSettings;
  difficulty.comboSettings = v::kComboSettings;
  difficulty.stayUpSettings = v::kStayUpSettings;
  difficulty.moveUpSettings = v::kMoveUpSettings;
  difficulty.moveDownSettings = v::kMoveDownSettings;
  hub.difficultyController = &difficulty;

  auto& spawner = hubObject.AddComponent<PYX_Spawner>();
  // Entry k must draw object k, because DoStart removes the chosen pair by place in the table. The
  // two chances set how often good and bad characters come up against each other.
  for (int k = 0; k < kObjectsPerHole; ++k)
    spawner.randomObjects.push_back(
        {.targetObject = k, .chancePoints = k < kCharacters ? v::kGoodChance : v::kBadChance});
  // Needs the filled table, so it follows the loop. DoStart later shortens the table without
  // calling it again.
  spawner.Validate();
  hub.spawner = &spawner;

  auto& score = hubObject.AddComponent<PYX_ScoreSystem>();
  // These bounds hold for the ghost as well, since its points go through the same formula as the
  // player's.
  score.minMaxCombo = {v::kComboMin, v::kComboMax};
  score.scorePerDog = v::kScorePerDog;
  score.enemieChanceToResetCombo = v::kEnemieHitChance;
  hub.scoreSystem = &score;

  auto& input = hubObject.AddComponent<PYX_InputManager>();
  input.cameraPosition = &camera;
  input.layerMask = v::kTapLayerMask;
  hub.inputManager = &input;

  auto& power = hubObject.AddComponent<PYX_PowerupController>();
  hub.powerupController = &power;

  // The power and tutorial controllers reach the screen through this reference; while it is unset
  // their calls to show or hide images are skipped.
  hub.mainUI = &AddScreen(scene, shared, power);
}
