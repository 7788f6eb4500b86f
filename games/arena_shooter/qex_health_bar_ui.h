#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "games/arena_shooter/health_layer.h"
#include "games/arena_shooter/qex_health_system.h"

// Draws one health layer as a fill bar; a bar whose layer does not exist yet stays hidden until the layer comes.
class QEX_HealthBarUI : public engine::MonoBehaviour {
 public:
  engine::Ref<QEX_HealthSystem> healthSystem;
  engine::Ref<engine::Image> healthBar;
  float fillDuration = 0.2f;
  engine::Ease fillEase = engine::Ease::OutQuad;
  // Fill amount at 0 % and at 100 % of the layer.
  engine::Vector2 healVector{0, 1};
  int healthLayerTargetIndex = 0;

  void TryInit();
  void Init();
  void Reinit();
  void UpdateProgressBar();
  // The editor step: the health system of a parent.
  void Validate();

  void OnDestroy() override;

 private:
  void LayerChanged(int32_t valueChanged, int32_t newValue);
  void Show(bool shown);
  void Unbind();

  // The layer is kept by index: adding a layer may move the others in memory.
  int boundLayer_ = -1;
  HPChanged::Id damageId_ = 0, healId_ = 0;
  engine::Event<>::Id layerAddId_ = 0;
};
