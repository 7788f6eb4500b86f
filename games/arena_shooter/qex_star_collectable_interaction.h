#pragma once
#include <cstdint>

#include "games/arena_shooter/qex_collectable_base.h"

// A star: heals the hero.
class QEX_StarCollectableInteraction : public QEX_CollectableBase {
 public:
  int32_t healAmount = 1;

  void Execute() override;
};
