/*
 * Waits for the first joystick movement and then starts the match once. Init plays the hint and
 * arms Update; the first non-zero direction stops the hint, sets the time scale to 1, launches the
 * game, disarms Update and shrinks the object away.
 */
#include "games/arena_shooter/qex_tutorial_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tweens.h"
#include "engine/ui/joystick.h"
#include "games/arena_shooter/qex_game_controller.h"
#include "games/arena_shooter/qex_main_ui.h"
#include "games/arena_shooter/qex_ui_contoller.h"
#include "toolkit/audio_manager.h"

void QEX_TutorialController::Init() {
  if (Quillo::UI::TutorialItem* hint = item.Get()) hint->Play();
  IsUpdateLoopEnabled = true;
}

void QEX_TutorialController::Update() {
  if (!IsUpdateLoopEnabled) return;
  QEX_GameController* hub = QEX_GameController::Instance();
  QEX_MainUI* ui = hub ? hub->QEX_MainUI() : nullptr;
  const engine::Joystick* stick = ui ? ui->Joystick() : nullptr;
  // While the screen or its joystick is absent, the wait simply goes on.
  if (!stick || stick->Direction().magnitude() <= 0) return;
  if (Quillo::UI::TutorialItem* hint = item.Get()) hint->Stop();
  engine::Rt().time.SetTimeScale(1);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(dragonRoar);
  if (QEX_UIContoller* flow = QEX_UIContoller::Instance()) flow->LaunchGame();
  IsUpdateLoopEnabled = false;
  engine::GameObject* self = &gameObject;
  engine::Tweens::Scale(transform, 0, scaleTime).SetEase(scaleCurve).OnComplete([self] { self->SetActive(false); });
}

// The tween's callback holds a raw pointer to this object, so the tween must not outlive it.
void QEX_TutorialController::OnDestroy() { engine::Tweens::Kill(transform); }
