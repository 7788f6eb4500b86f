/*
 * Runs the intro as a chain of callbacks. The first touch launches the match and the eruption, and
 * the delays for lava, reaction and set-off start once the level generator has finished its first
 * setup. The set-off then schedules the start of the run, which brings up the swipe hint until the
 * first swipe. Each step looks up the hub's parts afresh and skips those that are absent.
 */
#include "games/dino_runner/dino_tutorial_controller.h"

#include "engine/tween/tweens.h"
#include "games/dino_runner/dino_level_generator.h"
#include "games/dino_runner/dino_menu_ui.h"
#include "games/dino_runner/dino_player_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "games/dino_runner/dino_tutorial_ui.h"
#include "games/dino_runner/dino_ui_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"
#include "toolkit/swipe_system.h"

namespace {
DINO_TutorialUI* Prompts() {
  DINO_MenuUI* menu = DINO_SceeneController::Instance()->MenuUI();
  return menu ? menu->TutorialUI() : nullptr;
}
}  // namespace

void DINO_TutorialController::Init() {
  DINO_SceeneController::Instance()->OnTouch.Add<&DINO_TutorialController::StartTutorScene>(this);
  if (DINO_TutorialUI* ui = Prompts()) ui->ShowTouchToStart();
}

void DINO_TutorialController::StartTutorScene() {
  DINO_UIController::Instance()->LaunchGame();
  DINO_SceeneController* hub = DINO_SceeneController::Instance();
  // One touch is enough: if this stayed subscribed, the next touch would launch the match again.
  hub->OnTouch.Remove<&DINO_TutorialController::StartTutorScene>(this);
  // The loop has no end of its own, so the tween is kept for RunnerSetsOff to kill.
  if (engine::Transform* volcano = Vulkan.Get())
    volcanoTween = engine::Tweens::Scale(*volcano, punchStrength, scaleDuraiton).SetEase(scaleCurve).SetLoops(-1);
  if (engine::ParticleSystem* eruption = eraptionParticle.Get()) eruption->Play();
  AudioManager::Instance()->Play(kVolcanoExplode);
  DINO_LevelGenerator* generator = hub->LevelGenerator();
  // If the first setup is already done, its event may have passed, so the sequence starts at once;
  // otherwise it waits for the event.
  if (generator && generator->IsInited)
    StartFullInit();
  else if (generator)
    generator->OnFirstSettingInit.Add<&DINO_TutorialController::StartFullInit>(this);
  if (DINO_TutorialUI* ui = Prompts()) ui->HideTouchToStart();
}

void DINO_TutorialController::StartFullInit() {
  // The three waits run side by side, all measured from this moment: offsets of 1, 2 and 3 act at
  // 1, 2 and 3 seconds, not at 1, 3 and 6.
  CoroutineTemplate::WaitAndDoCoroutine(*this, lavaMoveOffcet, [this] { MoveLava(); });
  CoroutineTemplate::WaitAndDoCoroutine(*this, playerReactionOffcet, [this] { RunnerReacts(); });
  CoroutineTemplate::WaitAndDoCoroutine(*this, playerMoveOffcet, [this] { RunnerSetsOff(); });
}

void DINO_TutorialController::MoveLava() {
  engine::Transform* l = lava.Get();
  engine::Transform* to = lavaTargerPoint.Get();
  // The target's local position is used as the lava's own, so the lava lands on the point only if
  // both share the same parent space.
  if (l && to) engine::Tweens::LocalMove(*l, to->LocalPosition(), lavaMoveDuraiont).SetEase(lavaMoveCurve);
}

void DINO_TutorialController::RunnerReacts() {
  if (DINO_PlayerController* runner = DINO_SceeneController::Instance()->PlayerController()) runner->ReactionRun();
}

void DINO_TutorialController::RunnerSetsOff() {
  volcanoTween.Kill();
  engine::Transform* p = player.Get();
  engine::Transform* to = playerTargetPoint.Get();
  if (p && to) engine::Tweens::Move(*p, to->Position(), playerMoveDuraiont).SetEase(playerMoveCurve);
  // Counted from the start of the move, not its end: with an offset of 0.5 and a move of 1 second,
  // the run begins halfway through it.
  CoroutineTemplate::WaitAndDoCoroutine(*this, startGameOffcet, [this] { RunBegins(); });
}

void DINO_TutorialController::RunBegins() {
  DINO_SceeneController::Instance()->StartGame();
  if (DINO_TutorialUI* ui = Prompts()) ui->ShowSwipeToMove();
  // Listening starts only now, so swipes made during the intro cannot use up the hint.
  SwipeSystem::Instance()->OnEightSwipe.Add<&DINO_TutorialController::HintSwiped>(this);
}

void DINO_TutorialController::HintSwiped(SwipeData) {
  if (DINO_TutorialUI* ui = Prompts()) ui->HideSwipeToMove();
  SwipeSystem::Instance()->OnEightSwipe.Remove<&DINO_TutorialController::HintSwiped>(this);
}
