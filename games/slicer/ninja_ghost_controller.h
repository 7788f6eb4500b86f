#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "toolkit/mono_singleton.h"

// One thrown object of the per-food ghost plan.
struct SliceObjectData {
  engine::Ref<engine::GameObject> mObj;
  bool ToBeSliced = false;
  float Delay = 0.2f;
  int32_t indexID = 0;
  int32_t roundId = 0;
};

// The per-food ghost plan: which of the ghost's thrown foods it cuts, and after how long.
struct NinjaGhostGameSet {
  std::vector<SliceObjectData> lSliceObjects;
};

// The ghost's target, and the per-food ghost that cuts thrown ghost foods by plan (no live path throws one).
class NinjaGhostController : public MonoSingleton<NinjaGhostController> {
 public:
  int32_t ScoreToReach = 20;
  float SliceChance = 1;
  float PointsRatio = 0;
  int32_t numberOfFail = 1;
  int32_t numberOfKelpGold = 1;
  int32_t numberOfCombo = 3;
  NinjaGhostGameSet mNinjaGhostGameSet;

  // Cuts a thrown ghost food after its planned delay, when the plan says so.
  void DelaySlicetarget(engine::GameObject& food);
  void CalculateSliceChance();

 private:
  engine::Routine SliceAfter(engine::Ref<engine::GameObject> food, float delay);
};
