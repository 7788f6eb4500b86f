/*
 * Lends out holes at random and takes them back, moving each between a free and a busy list. Init
 * must run before the first loan, because it copies the full list while no hole has left it. It
 * also connects each hole's hits, of which only the bad ones have an effect here.
 */
#include "games/whack/pyx_dog_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "games/whack/pyx_dog.h"
#include "games/whack/pyx_game_controller.h"
#include "games/whack/pyx_powerup_controller.h"

void PYX_DogManager::Init() {
  all_ = currentDogs;
  for (const auto& ref : currentDogs) {
    PYX_Dog* hole = ref.Get();
    if (!hole) continue;
    hole->Init();
    hole->OnDogPress.Add<&PYX_DogManager::OnDogPressed>(this);
    hole->OnDamageDogPress.Add<&PYX_DogManager::OnDamageDogPressed>(this);
  }
  dogsInUse.clear();
  // Holes move between the two lists all match long: room for all of them in both, once.
  dogsInUse.reserve(currentDogs.size());
  currentDogs.reserve(currentDogs.size());
}

void PYX_DogManager::OnDamageDogPressed(PYX_Dog* hole) {
  PYX_GameController* hub = PYX_GameController::Instance();
  if (!hub) return;
  PYX_PowerupController* power = hub->PowerupController();
  if (power && power->IsPowerActive()) return;
  hub->Damage(hole);
}

// The reference is copied before the erase, which shifts later holes down over its slot: with four
// free and a pick of 2, the hole at 3 moves to 2.
PYX_Dog* PYX_DogManager::GetFreeRandom() {
  if (currentDogs.empty()) return nullptr;
  const int pick = engine::Rt().random.Range(0, static_cast<int>(currentDogs.size()));
  engine::Ref<PYX_Dog> hole = currentDogs[static_cast<size_t>(pick)];
  currentDogs.erase(currentDogs.begin() + pick);
  dogsInUse.push_back(hole);
  return hole.Get();
}

// Call it once per hole taken: the hole is appended without a look at the free list, so a second
// return would list it twice.
void PYX_DogManager::ReturnDog(PYX_Dog* hole) {
  currentDogs.emplace_back(hole);
  auto it = std::find_if(dogsInUse.begin(), dogsInUse.end(),
                         [hole](const engine::Ref<PYX_Dog>& r) { return r.Get() == hole; });
  if (it != dogsInUse.end()) dogsInUse.erase(it);
}

// Goes through the full list so that busy holes get the character's hammer too.
void PYX_DogManager::InitHammers(int characterIndex) {
  for (const auto& ref : all_)
    if (PYX_Dog* hole = ref.Get())
      if (PYX_HammerEffect* hammer = hole->hammerEffect.Get()) hammer->Init(characterIndex);
}
