/*
 * Switches the panel between its two layouts and turns button clicks into events. The main
 * button's label doubles as the state: it decides whether a switch is needed and which event a
 * click raises.
 */
#include "games/squad_tactics/wux_bottom_panel.h"

#include "engine/tween/tweens.h"

void WUX_BottomPanel::Init() {
  SetupEndTurnButtonState(true, true);
  endTurnButton->onClick.Add<&WUX_BottomPanel::OnEndTurn_Cancel>(this);
  moveButton->onClick.Add<&WUX_BottomPanel::OnMove>(this);
  attackButton->onClick.Add<&WUX_BottomPanel::OnAttack>(this);
}

void WUX_BottomPanel::SetupEndTurnButtonState(bool isEndTurn, bool forced) {
  // With the label at "Cancel" and isEndTurn false, both sides are false and the call returns, so
  // repeated selections do not restart the tween.
  if ((endTurnText->text() == END_TURN) == isEndTurn) return;
  moveButton->interactable = !isEndTurn;
  attackButton->interactable = !isEndTurn;
  endTurnText->SetText(isEndTurn ? END_TURN : CANCEL);
  engine::Transform& main = endTurnButton->transform;
  const engine::Vector3 to = (isEndTurn ? endTurnPosition : cancelPosition)->Position();
  const float scale = isEndTurn ? 0.0f : 1.0f;
  if (forced) {
    main.SetPosition(to);
    moveButton->transform.SetLocalScale({scale, scale, scale});
    attackButton->transform.SetLocalScale({scale, scale, scale});
    return;
  }
  // A switch can arrive during the previous one; killing that sequence keeps two tweens from
  // driving the same transforms.
  tweenSeqence.Kill();
  const engine::AnimationCurve& move = isEndTurn ? buttonMoveOutCurve : buttonMoveInCurve;
  const engine::AnimationCurve& grow = isEndTurn ? buttonScaleOutCurve : buttonScaleInCurve;
  // The scales are joined to the move, so all three run together and the change lasts
  // transitionDuration.
  tweenSeqence = engine::Tweens::NewSequence()
                     .Append(engine::Tweens::Move(main, to, transitionDuration).SetEase(move))
                     .Join(engine::Tweens::Scale(moveButton->transform, scale, transitionDuration).SetEase(grow))
                     .Join(engine::Tweens::Scale(attackButton->transform, scale, transitionDuration).SetEase(grow));
}

void WUX_BottomPanel::OnEndTurn_Cancel() {
  if (endTurnText->text() == END_TURN)
    OnEndTurnAction.Invoke();
  else
    OnCancelAction.Invoke();
}
