#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

// The battle screen's bottom panel: one main button, "End turn" with nothing selected and "Cancel" with a unit
// selected, and the Move and Attack buttons beside it in the Cancel layout, with tweened changes between the two.
class WUX_BottomPanel : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Button> endTurnButton;
  engine::Ref<engine::Button> moveButton;
  engine::Ref<engine::Button> attackButton;
  // Where the main button sits in each layout.
  engine::Ref<engine::Transform> cancelPosition;
  engine::Ref<engine::Transform> endTurnPosition;
  engine::Ref<engine::Text> endTurnText;
  // Seconds.
  float transitionDuration = 0;
  engine::AnimationCurve buttonScaleInCurve;
  engine::AnimationCurve buttonScaleOutCurve;
  engine::AnimationCurve buttonMoveInCurve;
  engine::AnimationCurve buttonMoveOutCurve;
  std::string END_TURN = "End turn";
  std::string CANCEL = "Cancel";
  engine::Sequence tweenSeqence;
  engine::Event<> OnMoveAction;
  engine::Event<> OnAttackAction;
  engine::Event<> OnCancelAction;
  engine::Event<> OnEndTurnAction;

  void Init();
  // Switches to the End turn or the Cancel layout, at once when forced; nothing when the label already matches.
  void SetupEndTurnButtonState(bool isEndTurn, bool forced);
  void OnEndTurn_Cancel();
  void OnMove() { OnMoveAction.Invoke(); }
  void OnAttack() { OnAttackAction.Invoke(); }
};
