#pragma once
#include <cstdint>

#include "games/slicer/ninja_combo_step.h"
#include "toolkit/mono_singleton.h"

// Collects the regular foods sliced in quick succession into one combo, which closes `interval` scaled seconds
// after its last slice: three foods or more score twice their points, fewer score them plainly.
class NinjaComboController : public MonoSingleton<NinjaComboController> {
 public:
  int32_t serie = 0;
  int32_t currentComboScore = 0;
  float interval = 0.3f;
  float timeElapse = 0;
  int32_t fruitSliced = 0;
  NinjaComboStep nComboStep = NinjaComboStep::NOT;
  // Which score the combo feeds: the player's when true, else the ghost's.
  bool IsPlayer = true;
  bool StillInCombo = false;

  // One slice joins the open combo (or opens one) and restarts its window.
  void SlicedFruit(int32_t score);
  void AddComboScore(int32_t score);
  void AddSimpleScore(int32_t score);
  // The open combo's points are lost.
  void BombCancel();
  void SetPlayerTurn(bool player) { IsPlayer = player; }

  void Update() override;

 private:
  void AddToTarget(int32_t score);
};
