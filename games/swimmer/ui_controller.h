/*
 * Gathers the swimmer's screen in one singleton: references to its panels, its labels and the
 * drifty animator, none of which is given a target here, so they have to be filled before use. The
 * Set methods are the entry points for each phase, and Update is the engine's per-frame hook.
 */
#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Switches the panels of each phase and writes the match phase; play starts and ends here.
class UIController : public MonoSingleton<UIController> {
 public:
  engine::Ref<engine::Text> score;
  engine::Ref<engine::GameObject> drifty;
  engine::Ref<engine::Text> gameId;
  engine::Ref<engine::Text> playerId;
  engine::Ref<engine::Animator> animDrifty;
  engine::Ref<engine::GameObject> panelHome;
  engine::Ref<engine::GameObject> PanelInitialize;
  engine::Ref<engine::GameObject> panelStart;
  engine::Ref<engine::GameObject> panelGameOver;
  engine::Ref<engine::GameObject> panelScore;
  engine::Ref<engine::GameObject> panelPower;

  void Update() override;

  void ClearAllPanel();
  void SetDriftyAnimation();
  void SetPressToPlay();
  void SetGame();
  void SetGameOver();
  void SetHome();
  void SetRetry();
};
