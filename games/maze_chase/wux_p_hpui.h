#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The lives: icon i shows while the spare lives are at least i, its lost-life icon otherwise.
class WUX_P_HPUI : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> hpUIs;
  std::vector<engine::Ref<engine::Transform>> disabledUIs;

  // Every life icon shown; the lost-life icons are left as they are.
  void Init();
  void SetHP(int32_t hp);
};
