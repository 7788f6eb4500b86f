#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/core/prefab.h"

// One-shot sounds of the power: each is a sound object created from a template and destroyed 3 seconds later.
class HoopSoundControllerBis : public MonoSingleton<HoopSoundControllerBis> {
 public:
  engine::Prefab BonusPrefab, ExploPrefab;

  void PlayBonusSound() { PlayOnce(BonusPrefab); }
  void PlayExploSound() { PlayOnce(ExploPrefab); }

 private:
  void PlayOnce(const engine::Prefab& prefab);
};
