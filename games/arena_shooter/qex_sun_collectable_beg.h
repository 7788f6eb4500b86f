#pragma once
#include "games/arena_shooter/qex_collectable_base.h"

// A sun: the hero's special attack for a while.
class QEX_SunCollectableBeg : public QEX_CollectableBase {
 public:
  float duration = 5;

  void Execute() override;
};
