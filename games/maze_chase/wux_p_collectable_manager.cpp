/*
 * Keeps the board's list of ready pickups and both scores. Pickup events lead to Taken, which
 * updates the score and the list and reports an emptied board. Reuse starts a refill that
 * ContinueRefill carries out in groups, with Update resuming it after each pause; returning
 * pickups re-enter the list through OnReused. The opponent's score runs separately in a coroutine.
 * Init must come first, since it subscribes to the pickups and fills the list.
 */
#include "games/maze_chase/wux_p_collectable_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "games/maze_chase/wux_p_game_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/damage_text.h"
#include "toolkit/list_extensions.h"

using engine::Mathf::AddSaturated;

namespace {
AudioManager* Audio() { return AudioManager::Instance(); }
}  // namespace

void WUX_P_CollectableManager::Init() {
  score = 0;
  currentLevel_ = 1;
  redyToUse_.clear();
  // Room for every pickup at once, so later additions to the list need no allocation.
  redyToUse_.reserve(collectables.size() + collectablesBoost.size());
  for (auto& ref : collectables) {
    WUX_P_Collectable* pickup = ref.Get();
    if (!pickup) continue;
    pickup->Init();
    pickup->OnReuse.Add<&WUX_P_CollectableManager::OnReused>(this);
    pickup->OnCollect.Add<&WUX_P_CollectableManager::OnCollected>(this);
    pickup->OnCollectPower.Add<&WUX_P_CollectableManager::OnPowerItem>(this);
    redyToUse_.push_back(pickup);
  }
  // Boost pickups are not subscribed to OnCollectPower. ShowRandomPower fits this by choosing from
  // the ordinary pickups only.
  for (auto& ref : collectablesBoost) {
    WUX_P_Collectable* pickup = ref.Get();
    if (!pickup) continue;
    pickup->Init();
    pickup->OnReuse.Add<&WUX_P_CollectableManager::OnReused>(this);
    pickup->OnCollect.Add<&WUX_P_CollectableManager::OnCollected>(this);
    redyToUse_.push_back(pickup);
  }
  for (auto& ref : boosts)
    if (WUX_P_BoostCollectable* boost = ref.Get()) boost->Init();
  ResetActive();
}

void WUX_P_CollectableManager::ResetActive() {
  // Counts list entries, including unset references, and not the pickups that are ready now.
  activeOnRoundStart_ = static_cast<int32_t>(collectables.size() + collectablesBoost.size());
}

void WUX_P_CollectableManager::Taken(WUX_P_Collectable& pickup) {
  const int32_t next = AddSaturated(score, pickup.Score());
  // Listeners get the old and the new score while the score field still holds the old one.
  OnScoreChanged.Invoke(score, next);
  score = next;
  auto it = std::find(redyToUse_.begin(), redyToUse_.end(), &pickup);
  if (it != redyToUse_.end()) redyToUse_.erase(it);
  // The pickup has already left the list here, so listeners that read RedyToUse see the board
  // without it. The empty-board event follows this one.
  OnEnabledCollectableChanged.Invoke();
  if (redyToUse_.empty()) OnZeroCollectables.Invoke();
}

void WUX_P_CollectableManager::OnCollected(WUX_P_Collectable* pickup) {
  Taken(*pickup);
  if (AudioManager* audio = Audio()) {
    audio->Play(kPickupSound);
    audio->AddPichValue(kPickupSound, pichPerCollect);
  }
  // Each pickup restarts the wait, so the pitch returns to normal only after timeToResetPich
  // passes without another ordinary pickup.
  resetPichRoutine.Stop();
  resetPichRoutine.Start(timeToResetPich);
}

void WUX_P_CollectableManager::OnPowerItem(WUX_P_Collectable* pickup) {
  Taken(*pickup);
  OnPowerCollected.Invoke();
  if (AudioManager* audio = Audio()) audio->Play(kPowerPickupSound);
}

void WUX_P_CollectableManager::OnReused(WUX_P_Collectable* pickup) {
  // A pickup can be reused without having been taken; the check keeps it from being listed twice.
  if (std::find(redyToUse_.begin(), redyToUse_.end(), pickup) == redyToUse_.end()) redyToUse_.push_back(pickup);
}

void WUX_P_CollectableManager::Reuse(bool showParticle) {
  // A call during a running refill neither restarts it nor raises the level again, but it does
  // restart the wait for the boosts below.
  if (!refilling_) {
    refilling_ = true;
    refillParticles_ = showParticle;
    refillNext_ = 0;
    currentLevel_ = AddSaturated(currentLevel_, 1);
    if (WUX_P_GameController* hub = WUX_P_GameController::Instance()) hub->UpdateNewLevel();
    // Shuffling makes the pickups come back in a different order from one refill to the next.
    ListExtensions::Shuffle(collectables);
    if (AudioManager* audio = Audio()) audio->Play(kRespawnSound);
    ContinueRefill();
  }
  boostsBack_.Start(coconutsOffcetTime);
  ResetActive();
}

void WUX_P_CollectableManager::ContinueRefill() {
  // At least 1, because a group size of zero would make the remainder below divide by zero.
  const size_t group = static_cast<size_t>(std::max(countPerOne, 1));
  while (refillNext_ < collectables.size()) {
    const size_t i = refillNext_++;
    if (WUX_P_Collectable* pickup = collectables[i].Get()) pickup->Reuse(refillParticles_);
    // The pause comes after indexes 0, 3, 6 and so on for a group of 3. Seven pickups thus return
    // as one, then three, then three, and the refill ends after one more pause.
    if (i % group == 0) {
      refillPause_.Start(offcetPerCollect);
      return;
    }
  }
  if (AudioManager* audio = Audio()) audio->Stop(kRespawnSound);
  refilling_ = false;
}

void WUX_P_CollectableManager::Update() {
  if (refillPause_.Due()) ContinueRefill();
  // The boost triggers and their pickups come back together, on their own timer and independently
  // of the group refill.
  if (boostsBack_.Due()) {
    for (auto& ref : boosts)
      if (WUX_P_BoostCollectable* boost = ref.Get()) boost->isEnabled = true;
    for (auto& ref : collectablesBoost)
      if (WUX_P_Collectable* pickup = ref.Get()) pickup->Reuse(true);
  }
  if (resetPichRoutine.Due())
    if (AudioManager* audio = Audio()) audio->ResetPich(kPickupSound);
}

void WUX_P_CollectableManager::ShowText(int32_t points, engine::Vector3 position) {
  if (!collectableText) return;
  engine::GameObject& copy = engine::Instantiate(collectableText, position, engine::Quaternion::identity());
  if (auto* text = copy.GetComponent<DamageText>()) text->ShowText("+" + std::to_string(points));
}

void WUX_P_CollectableManager::ShowRandomPower() {
  if (collectables.empty()) return;
  // The upper bound must be exclusive here, or the index could run past the end of the list.
  const int index = engine::Rt().random.Range(0, static_cast<int>(collectables.size()));
  if (WUX_P_Collectable* pickup = collectables[static_cast<size_t>(index)].Get()) pickup->SetIsPowerMode(true);
}

void WUX_P_CollectableManager::StartEnemyCollect() {
  // A valid handle means the opponent is already scoring; a second coroutine would add points
  // twice as fast.
  if (enemyCollectRoutine.Valid()) return;
  if (collectableSequence.empty()) {
    engine::Debug::LogError("WUX_P_CollectableManager: the opponent's burst table is empty; the opponent stays at " +
                            std::to_string(enemyScore));
    return;
  }
  enemyCollectRoutine = StartCoroutine(EnemyCollect());
}

// Adds points that come from no pickup: the ready list and the pickup events are untouched. The
// sum stops at the integer limit instead of wrapping.
void WUX_P_CollectableManager::AddScore(int32_t value) {
  const int32_t next = AddSaturated(score, value);
  OnScoreChanged.Invoke(score, next);
  score = next;
}

engine::Routine WUX_P_CollectableManager::EnemyCollect() {
  // Both pauses are read once, so changing the fields later does not affect a coroutine already
  // running.
  const float pause = offcetPerCollect;
  const float roundPause = enemyRoundOffcet;
  engine::Random& random = engine::Rt().random;
  while (true) {
    // Copied, so the entry stays the same across the waits below. The index is in range because
    // the table was checked before the start and the index is reset at the table's end.
    const WUX_P_OponentCollectableSequence entry = collectableSequence[static_cast<size_t>(collectableSequenceIndex)];
    const int32_t burst = random.Range(entry.minMaxCollectable.first, entry.minMaxCollectable.second);
    for (int32_t n = 0; n < burst; ++n) {
      enemyScore = AddSaturated(enemyScore, enemyCollScore);
      enemyCollectThisRound = AddSaturated(enemyCollectThisRound, 1);
      OnEnemyScoreChanged.Invoke(enemyScore);
      co_await engine::WaitForSeconds(pause);
    }
    co_await engine::WaitForSeconds(random.Range(entry.minMaxOffcetDuration.first, entry.minMaxOffcetDuration.second));
    ++collectableSequenceIndex;
    // A round ends when the opponent's count reaches the board size or the table runs out. On a
    // board of 40, bursts of 25 and 20 give 45 and end it after two entries, even if a third
    // exists. The burst is not cut short at 40.
    if (enemyCollectThisRound < activeOnRoundStart_ &&
        collectableSequenceIndex < static_cast<int32_t>(collectableSequence.size()))
      continue;
    // Only the round's count and table position restart; enemyScore keeps growing across rounds.
    enemyCollectThisRound = 0;
    collectableSequenceIndex = 0;
    co_await engine::WaitForSeconds(roundPause);
  }
}
