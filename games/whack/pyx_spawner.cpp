/*
 * Runs the life of a pop-up: a free hole is drawn, its object rises, stays, and then escapes or is
 * hit, and the hole goes back to the pool once the object is down. pairInProgress ties the stages
 * together, with an entry from the rise until the escape or hit that holds the timer of the
 * current stage. A hit stops that timer and an escape removes the entry, so a turn ends one way
 * only. Init subscribes to the holes and must come before DoStart.
 */
#include "games/whack/pyx_spawner.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/whack/pyx_difficulty_controller.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_dog_manager.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_powerup_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/coroutine_template.h"

namespace {
PYX_GameController* Hub() { return PYX_GameController::Instance(); }
PYX_DifficultyController* Difficulty() {
  PYX_GameController* hub = Hub();
  return hub ? hub->DifficultyController() : nullptr;
}
PYX_DogManager* Pool() {
  PYX_GameController* hub = Hub();
  return hub ? hub->DogManager() : nullptr;
}
bool PowerActive() {
  PYX_GameController* hub = Hub();
  PYX_PowerupController* power = hub ? hub->PowerupController() : nullptr;
  return power && power->IsPowerActive();
}
void PlaySound(const char* name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}
}  // namespace

void PYX_Spawner::Init() {
  if (PYX_DogManager* pool = Pool()) {
    for (const auto& ref : pool->Dogs())
      if (PYX_Dog* hole = ref.Get()) {
        hole->OnDogPress.Add<&PYX_Spawner::OnHit>(this);
        hole->OnDamageDogPress.Add<&PYX_Spawner::OnHit>(this);
        hole->OnDamageDogPressWithPower.Add<&PYX_Spawner::OnHit>(this);
        // The lowering handler comes and goes all match long: subscribed once now, the hole's list has its room
        // before play.
        if (PYX_DogMovement* movement = hole->dogMovement.Get()) {
          movement->OnMovementComplete.Add<&PYX_Spawner::OnLowered>(this);
          movement->OnMovementComplete.Remove<&PYX_Spawner::OnLowered>(this);
        }
      }
    // Forget runs before an entry is added, so a hole has one entry at most and this room is
    // enough for the whole match.
    pairInProgress.clear();
    pairInProgress.reserve(pool->Dogs().size());
  }
}

// The erasing goes by place, so the table must still be in its 0 to 9 order and this must run once
// per match. With index 2, entry 2 goes first; bad twin 7 has then moved to place 6, which is 2 +
// 4.
void PYX_Spawner::DoStart(int characterIndex) {
  // The good one at its place, then its bad twin, four places on in the shortened table. The stored total stays,
  // so the last entry left takes the pair's share of the draws.
  for (int at : {characterIndex, characterIndex + 4})
    if (at >= 0 && at < static_cast<int>(randomObjects.size())) randomObjects.erase(randomObjects.begin() + at);
  spawnRoutine = StartCoroutine(SpawnRoutine());
}

void PYX_Spawner::StopSpawn() {
  // The test covers a stop that comes before DoStart.
  if (spawnRoutine.Valid()) StopCoroutine(spawnRoutine);
}

// The pointer leads into the vector, so it must not be used after Forget or after another entry is
// added.
CoroutineItem* PYX_Spawner::InProgress(PYX_Dog* hole) {
  for (auto& [h, timer] : pairInProgress)
    if (h == hole) return &timer;
  return nullptr;
}

void PYX_Spawner::Forget(PYX_Dog* hole) {
  std::erase_if(pairInProgress, [hole](const auto& entry) { return entry.first == hole; });
}

engine::Routine PYX_Spawner::SpawnRoutine() {
  co_await engine::WaitForSeconds(firstSpawnOffcet);
  for (;;) {
    PYX_DogManager* pool = Pool();
    PYX_Dog* hole = pool ? pool->GetFreeRandom() : nullptr;
    // Each hole may be busy, so the pool is asked again once a frame, and looked up afresh because
    // the hub may have changed over the wait.
    while (!hole) {
      co_await engine::NextFrame();
      pool = Pool();
      hole = pool ? pool->GetFreeRandom() : nullptr;
    }
    PYX_DifficultyController* difficulty = Difficulty();
    const float rise = difficulty ? difficulty->GetMoveUpDuration() : 0;
    const int index = GetRandomObject();
    // Stored before anything moves, since Stay's successors, Escape and OnHit, read the index back
    // from the hole.
    hole->SetCurrentObjectIndex(index);
    if (PYX_DogMovement* movement = hole->dogMovement.Get()) movement->MoveUp(index, rise);
    hole->Enable();
    hole->MovingUp(index, rise);
    PlaySound(SPAWN);
    // InProgress returns the first match, so a leftover entry would hide the new timer.
    Forget(hole);
    pairInProgress.emplace_back(hole, CoroutineTemplate::WaitAndDoCoroutine(*this, rise, [this, hole] { Stay(hole); }));
    difficulty = Difficulty();
    // With a multiSpawnChance of 0.7, about seven passes in ten wait the difficulty's time and the
    // rest go on at the next frame. Without a difficulty controller it is the next frame each
    // time.
    if (engine::Rt().random.Value() < (difficulty ? difficulty->multiSpawnChance : 1) && difficulty)
      co_await engine::WaitForSeconds(difficulty->GetWaitToSpawnNext());
    else
      co_await engine::NextFrame();
  }
}

void PYX_Spawner::Stay(PYX_Dog* hole) {
  CoroutineItem* timer = InProgress(hole);
  if (!timer) return;
  PYX_DifficultyController* difficulty = Difficulty();
  const float stay = difficulty ? difficulty->GetStayDuraion() : 0;
  *timer = CoroutineTemplate::WaitAndDoCoroutine(*this, stay, [this, hole] { Escape(hole); });
}

void PYX_Spawner::Escape(PYX_Dog* hole) {
  // Removed first: from here on a tap finds no timer in OnHit, so an object on its way down cannot
  // be hit.
  Forget(hole);
  hole->Disable();
  PYX_DifficultyController* difficulty = Difficulty();
  const float down = difficulty ? difficulty->GetMoveDownDuration() : 0;
  const int index = hole->CurrentObjectIndex();
  if (PYX_DogMovement* movement = hole->dogMovement.Get()) {
    // Subscribed before MoveDown, so that even a move of 0 seconds finds the handler in place.
    movement->OnMovementComplete.Add<&PYX_Spawner::OnLowered>(this);
    movement->MoveDown(index, down);
  }
  hole->MovingDown(index, down);
  PlaySound(ESCAPE);
  // With the limit at 5, objects 0 to 4 cost a life when they escape and 5 to 9 leave at no cost.
  if (index < minDamageIndex)
    if (PYX_GameController* hub = Hub()) hub->Damage(hole);
}

void PYX_Spawner::OnHit(PYX_Dog* hole) {
  CoroutineItem* timer = InProgress(hole);
  // Already hit, escaping or free.
  if (!timer) return;
  // Stopped while the entry still exists; otherwise the pending Stay or Escape would run on a hole
  // that was already hit.
  timer->Stop();
  hole->Disable();
  Forget(hole);
  const int index = hole->CurrentObjectIndex();
  const bool bad = index >= minDamageIndex;
  const bool power = PowerActive();
  if (PYX_HammerEffect* hammer = hole->hammerEffect.Get()) {
    if (power)
      hammer->PlayPowerAnimation(index);
    else if (bad)
      hammer->PlayDamageAnimation(index);
    else
      hammer->PlayHitAnimation(index);
  }
  // The last argument is true just for a bad character under power. A good one hit under power
  // gets the power strike above but is passed on with false.
  hole->InvokeInteraction(index, interactionDuration, bad && power);
  CoroutineTemplate::WaitAndDoCoroutine(*this, interactionDuration, [this, hole] { LowerAfterHit(hole); });
}

void PYX_Spawner::LowerAfterHit(PYX_Dog* hole) {
  PYX_DifficultyController* difficulty = Difficulty();
  const float down = difficulty ? difficulty->GetMoveDownDuration() : 0;
  if (PYX_DogMovement* movement = hole->dogMovement.Get()) {
    movement->OnMovementComplete.Add<&PYX_Spawner::OnLowered>(this);
    movement->MoveDown(hole->CurrentObjectIndex(), down);
  }
  // Cleared after MoveDown has been given the index. The hole is still out of the pool here;
  // OnLowered returns it.
  hole->SetCurrentObjectIndex(-1);
}

void PYX_Spawner::OnLowered(PYX_Dog* hole) {
  if (!hole) return;
  // Each descent adds this handler again, so it is taken off here to keep one Add to one Remove.
  if (PYX_DogMovement* movement = hole->dogMovement.Get())
    movement->OnMovementComplete.Remove<&PYX_Spawner::OnLowered>(this);
  if (PYX_DogManager* pool = Pool()) pool->ReturnDog(hole);
}
