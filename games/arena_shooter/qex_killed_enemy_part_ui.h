#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One kind on the kill panel: its icon and its count.
class QEX_KilledEnemyPartUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> killedEnemiesText;

  void Init(const engine::SpriteRef& sprite);
  void UpdateText(std::string_view text);
};
