/*
 * Runs the opening scene as a chain of events. With the tutorial on, Start shifts the ape,
 * subscribes to its take and throw animation events and shows the message and hint. A vertical
 * swipe starts the throw animation, whose events first attach the bottle to the ape and then send
 * it to the teacher's head. The throw event also starts StartGame, which waits and then calls
 * StartRun; with the tutorial off, Start goes there directly.
 */
#include "games/ape_runner/ape_tutorial_controller.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/tween/tweens.h"
#include "games/ape_runner/ape_player_animation_controller.h"
#include "games/ape_runner/ape_player_controller.h"
#include "games/ape_runner/ape_teacher_controller.h"
#include "games/ape_runner/ape_tutorial_dialog_controller.h"
#include "games/ape_runner/ape_ui_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/canvas_group_fade.h"
#include "toolkit/extensions.h"
#include "toolkit/swipe_system.h"

namespace Vinebrook {

namespace {
constexpr float kHintFadeSeconds = 0.5f;
constexpr float kBeerFlightSeconds = 0.25f;
constexpr engine::Vector3 kBubbleAboveTeacher{0, 3, 0};
}  // namespace

void ApeTutorialController::Start() {
  if (ApeTutorialDialogController* dialog = ApeTutorialDialogController::Instance())
    dialog->gameObject.SetActive(tutorialActive);
  ApePlayerController* ape = ApePlayerController::Instance();
  if (!tutorialActive) {
    if (ape) ape->Init();
    StartRun();
    return;
  }
  if (ape) {
    ape->transform.SetPosition(ape->transform.Position() + playerStartOffset);
    if (ApePlayerAnimationController* anim = ape->PlayerAnimationController()) {
      anim->OnTakeObject.Add<&ApeTutorialController::OnTakeObject>(this);
      anim->OnThrowObject.Add<&ApeTutorialController::OnThrowObject>(this);
    }
  }
  ShowTutorial();
}

void ApeTutorialController::ShowTutorial() {
  if (ApeTutorialDialogController* dialog = ApeTutorialDialogController::Instance()) {
    const ApeTeacherController* teacher = ApeTeacherController::Instance();
    // Without a teacher the bubble appears above this object instead.
    const engine::Vector3 at = teacher ? teacher->transform.Position() : transform.Position();
    dialog->ShowMessage(at + kBubbleAboveTeacher, Core::Extensions::GetRandom(messages));
  }
  // ShowTutorial can be called from outside, so the flag keeps a second call from subscribing
  // twice.
  if (SwipeSystem* swipes = SwipeSystem::Instance(); swipes && !listening) {
    swipes->OnEightSwipe.Add<&ApeTutorialController::OnSwipe>(this);
    listening = true;
  }
  if (engine::CanvasGroup* hint = tutorialUI.Get()) {
    hint->alpha = 1;
    hint->gameObject.SetActive(true);
  }
}

void ApeTutorialController::OnSwipe(SwipeData data) {
  // Other directions leave the subscription in place, so the player can swipe again.
  if (data.Direction != SwipeDirection::Up && data.Direction != SwipeDirection::Down) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(START_SOUND);
  ThrowBeer();
}

void ApeTutorialController::ThrowBeer() {
  if (engine::CanvasGroup* hint = tutorialUI.Get()) {
    engine::GameObject* hintObject = &hint->gameObject;
    // The hint is switched off when the fade completes; doing it at once would make the fade
    // invisible.
    FadeCanvasGroup(*hint, 0, kHintFadeSeconds).SetEase(engine::Ease::OutCubic).OnComplete([hintObject] {
      hintObject->SetActive(false);
    });
  }
  // Ends the subscription at the first accepted swipe, so later swipes do not restart the throw
  // animation.
  if (listening) {
    listening = false;
    if (SwipeSystem* swipes = SwipeSystem::Instance()) swipes->OnEightSwipe.Remove<&ApeTutorialController::OnSwipe>(this);
  }
  if (ApePlayerController* ape = ApePlayerController::Instance())
    if (ApePlayerAnimationController* anim = ape->PlayerAnimationController()) anim->ThrowObject();
}

void ApeTutorialController::OnTakeObject() {
  engine::Transform* bottle = beer.Get();
  ApePlayerController* ape = ApePlayerController::Instance();
  if (!bottle || !ape) return;
  // The held bottle would otherwise collide with the ape that carries it.
  if (auto* bottleCollider = bottle->GetComponent<engine::Collider>())
    if (engine::Collider* apeCollider = ape->Collider()) engine::Physics::IgnoreCollision(*bottleCollider, *apeCollider);
  bottle->SetParent(ape->ThrowObjectHolder(), true);
  // Zeroed after the change of parent, so the bottle sits at the holder's origin; earlier, the
  // value would be relative to the old parent.
  bottle->SetLocalPosition({});
}

void ApeTutorialController::OnThrowObject() {
  // A repeated throw event must not start a second StartGame, which would launch the run twice.
  if (thrown) return;
  thrown = true;
  if (engine::Transform* bottle = beer.Get()) {
    // Detached before the flight, so the ape's movement no longer carries the bottle along.
    bottle->SetParent(nullptr, true);
    const ApeTeacherController* teacher = ApeTeacherController::Instance();
    const engine::Transform* head = teacher ? teacher->Head() : nullptr;
    if (head) {
      engine::Rigidbody* body = bottle->GetComponent<engine::Rigidbody>();
      // Clearing the kinematic flag on arrival hands the bottle to physics once the tween has
      // stopped setting its position.
      engine::Tweens::Move(*bottle, head->Position(), kBeerFlightSeconds).OnComplete([body] {
        if (body) body->SetIsKinematic(false);
      });
    }
  }
  // Stands outside the bottle and head checks, so the run starts even when either is absent.
  StartCoroutine(StartGame());
}

engine::Routine ApeTutorialController::StartGame() {
  if (ApeTutorialDialogController* dialog = ApeTutorialDialogController::Instance()) dialog->HideMessage();
  co_await engine::WaitForSeconds(kRunDelay);
  // The ape is set up after the wait here, whereas without a tutorial Start calls Init straight
  // away.
  if (ApePlayerController* ape = ApePlayerController::Instance()) ape->InitTutorial();
  StartRun();
}

void ApeTutorialController::StartRun() {
  // Listeners hear of the end before IsGameStart() turns true and before the UI launches the game.
  if (!OnTutorialFinished.Empty()) OnTutorialFinished.Invoke();
  isGameStart = true;
  if (ApeUIController* ui = ApeUIController::Instance()) ui->LaunchGame();
}

}  // namespace Vinebrook
