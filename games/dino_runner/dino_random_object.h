#pragma once
#include "games/dino_runner/dino_power_up_controller.h"
#include "games/dino_runner/dino_sceene_controller.h"
#include "toolkit/random_obj.h"

// The weighted pick of a random table with the power's bonus: the entry at the power-up controller's
// AdditionalIndex covers its own share plus SpawnChanceMultiplier times it, inside the unboosted total, so later
// entries are pushed toward (or past) the end of the range.
template <class T>
class DINO_RandomObject : public RandomObj<T> {
 public:
  T GetRandomObject() override {
    auto& entries = this->randomObjects;
    if (entries.empty()) return T{};
    DINO_PowerUpController* power = DINO_SceeneController::Instance()->PowerUpController();
    const int boosted = power ? power->AdditionalIndex() : -1;
    float bonus = 0;
    if (boosted != -1 && boosted >= 0 && boosted < static_cast<int>(entries.size()))
      bonus = power->SpawnChanceMultiplier() * static_cast<float>(entries[static_cast<size_t>(boosted)].chancePoints);
    const float r = engine::Rt().random.Range(0.0f, this->totalChance);
    return PickWithBonus(r, boosted, bonus);
  }

  // The walk of the pick for a given draw r, apart from the draw (for tests of the table).
  T PickWithBonus(float r, int boosted, float bonus) const {
    auto& entries = this->randomObjects;
    if (entries.empty()) return T{};
    if (entries.size() == 1) return entries.front().targetObject;
    float sum = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (r < sum) return entries[i - 1].targetObject;
      sum += static_cast<float>(entries[i].chancePoints);
      if (static_cast<int>(i) == boosted) sum += bonus;
    }
    return entries.back().targetObject;
  }
};
