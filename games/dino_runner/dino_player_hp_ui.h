#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class DINO_HealthSystem;

// One icon per health point of the runner.
class DINO_PlayerHPUI : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> HPEn;

  void Init(int startHP);
  // Icons 0 .. n - 1 shown, the rest hidden.
  void Show(int n);

 private:
  void HealthChanged(DINO_HealthSystem*, int requested) { Show(requested); }
  void ZeroHealth(DINO_HealthSystem*) { Show(0); }
};
