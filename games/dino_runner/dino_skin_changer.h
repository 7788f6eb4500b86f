#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/dino_runner/i_reusable.h"

// Shows one of its looks, picked anew each time its chunk is placed.
class DINO_SkinChanger : public engine::MonoBehaviour, public IReusable {
 public:
  std::vector<engine::Ref<engine::Transform>> skins;

  void Init() override {}
  void Reuse() override;
};
