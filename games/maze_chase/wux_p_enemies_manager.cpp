/*
 * Passes the hub's commands on to the enemies one after another, skipping empty references. Setup,
 * frame and physics calls go straight to the controller or its mover, while rage and the return to
 * the start go through the enemy's current state, which may replace itself during the call. The
 * hub polls IsReadyToStart before it restarts play.
 */
#include "games/maze_chase/wux_p_enemies_manager.h"

#include "toolkit/audio_manager.h"

void WUX_P_EnemiesManager::Init() {
  ForEach([this](WUX_P_EnemyController& e) { e.Init(rageSpeedMod, scalenSpeedMod, chaseSpeedMod, ghostingSpeedMod); });
}

void WUX_P_EnemiesManager::DoUpdate() {
  ForEach([](WUX_P_EnemyController& e) { e.DoUpdate(); });
}

void WUX_P_EnemiesManager::DoFixedUpdate() {
  ForEach([](WUX_P_EnemyController& e) { e.MovementController().DoFixedUpdate(); });
}

void WUX_P_EnemiesManager::AwakeAll() {
  ForEach([](WUX_P_EnemyController& e) { e.Awakening(); });
}

// Enemies without a state yet (before the first swipe) have nothing to change.
void WUX_P_EnemiesManager::SetupRage(bool enabled) {
  ForEach([enabled](WUX_P_EnemyController& e) {
    if (WUX_P_BaseState* state = e.CurrentState()) state->SetupRage(enabled);
  });
}

void WUX_P_EnemiesManager::GoToStart() {
  ForEach([](WUX_P_EnemyController& e) {
    if (WUX_P_BaseState* state = e.CurrentState()) state->GoToSleepState();
  });
}

void WUX_P_EnemiesManager::GoToEndGame() {
  ForEach([](WUX_P_EnemyController& e) { e.SetupEndGame(); });
}

void WUX_P_EnemiesManager::KillAll() {
  AudioManager* audio = AudioManager::Instance();
  ForEach([audio](WUX_P_EnemyController& e) {
    e.ElectroKill();
    if (audio) audio->Play(WUX_P_EnemyController::kLightningSound);
  });
}

void WUX_P_EnemiesManager::ResetPointPicker() {
  ForEach([](WUX_P_EnemyController& e) { e.PointPicker().ResetProgress(); });
}

void WUX_P_EnemiesManager::SetupSpeedAdjyst(int32_t level) {
  // With the default 0.05 per level, level 3 adds 0.15, so a chase factor of 1 becomes 1.15. An
  // enemy feels it when a state next sets its speed factor, not at once.
  const float added = speedPerLevel * static_cast<float>(level);
  ForEach([added](WUX_P_EnemyController& e) { e.AddedSpeed = added; });
}

bool WUX_P_EnemiesManager::IsReadyToStart() const {
  // Empty references don't hold up the restart, and an empty list counts as ready.
  for (auto& c : controllers)
    if (const WUX_P_EnemyController* e = c.Get(); e && !e->ReadyToStart()) return false;
  return true;
}
