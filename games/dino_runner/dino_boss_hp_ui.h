#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "toolkit/coroutine_item.h"

class DINO_HealthSystem;

// The boss's health panel: it slides in when a boss comes and out a while after its defeat.
class DINO_BossHPUI : public engine::MonoBehaviour {
 public:
  // Local position zero is the shown place.
  engine::Ref<engine::Transform> contentUI;
  std::vector<engine::Ref<engine::Transform>> HPEn;
  engine::Ref<engine::Transform> noBossPosition;
  float moveDuraion = 0.4f;
  engine::Ease moveCurve = engine::Ease::OutQuad;
  float waitBeforeDisable = 1;

  void Init();
  void OnDestroy() override;

 private:
  void BossSpawned();
  void BossHealthChanged(DINO_HealthSystem*, int requested);
  void BossDefeated(DINO_HealthSystem* health);
  void SlideTo(engine::Vector3 local);
  void ShowIcons(int n);
  CoroutineItem slideOutRoutine;
  // The boss the panel shows, from its spawn to its defeat (the panel hears every boss, from the start, so that a
  // spawn subscribes nothing).
  engine::Ref<DINO_HealthSystem> shown;
};
