#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "games/squad_tactics/wux_baze_game_state.h"
#include "toolkit/mono_singleton.h"

class WUX_AttackManager;
class WUX_GameStatHolder;
class WUX_Grid;
class WUX_GridEffectDisplayer;
class WUX_MainUI;
class WUX_MoveManager;
class WUX_Unit;
class WUX_UnitManager;
class WUX_UnitSpawner;

// The prototype's hub: when the scene starts it enters the start-up state, which wires the board, the units, the
// selection managers, the shop and the panels together. There are no turns, no opponent and no match: the
// controller is not a host-driven game controller, and nothing is sent to the host.
class WUX_GameController : public MonoSingleton<WUX_GameController> {
 public:
  engine::Ref<WUX_UnitSpawner> spawner;
  engine::Ref<WUX_UnitManager> unitManager;
  engine::Ref<WUX_GridEffectDisplayer> effectDisplayer;
  engine::Ref<WUX_Grid> grid;
  engine::Ref<WUX_MoveManager> moveManager;
  engine::Ref<WUX_AttackManager> attackManager;
  engine::Ref<WUX_MainUI> mainUI;
  engine::Ref<WUX_GameStatHolder> statsManager;
  // The current state: start-up, for the life of the scene.
  std::unique_ptr<WUX_BazeGameState> state;

  const engine::Ref<WUX_UnitSpawner>& Spawner() const { return spawner; }
  const engine::Ref<WUX_UnitManager>& UnitManager() const { return unitManager; }
  const engine::Ref<WUX_GridEffectDisplayer>& EffectDisplayer() const { return effectDisplayer; }
  const engine::Ref<WUX_Grid>& Grid() const { return grid; }
  const engine::Ref<WUX_MoveManager>& MoveManager() const { return moveManager; }
  const engine::Ref<WUX_AttackManager>& AttackManager() const { return attackManager; }
  const engine::Ref<WUX_MainUI>& MainUI() const { return mainUI; }
  const engine::Ref<WUX_GameStatHolder>& StatsManager() const { return statsManager; }

  void Start() override;
  void Init();

  // A unit selected by either manager puts the bottom panel in its Cancel layout.
  void OnUnitSelect(WUX_Unit* unit);
  void BottomPanel_OnMoveAction();
  void BottomPanel_OnAttackAction();
  void BottomPanel_OnCancelAction();
  // Turns do not exist yet.
  void BottomPanel_OnEndTurnAction() {}
};
