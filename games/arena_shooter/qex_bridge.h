#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/layers/layer_mask.h"
#include "engine/physics2d/collider_2d.h"

// A safe crossing: the hero on it is spared by the stay obstacles, and chosen sounds fall silent.
class QEX_Bridge : public engine::MonoBehaviour {
 public:
  engine::LayerMask interactionLayer;
  std::vector<std::string> disableSoundsVolume;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Set(bool onBridge);
};
