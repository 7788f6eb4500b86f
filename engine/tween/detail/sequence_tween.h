#pragma once
#include <vector>

#include "engine/tween/detail/tween_base.h"

namespace engine::detail {

// A timeline of child tweens and callbacks. Moving forwards it renders the children in start order and fires the
// callbacks it passes; moving backwards it renders them in reverse order, silently. A child is rendered only when
// its clamped local time changes, so a finished child never overwrites a later one on the same value.
class SequenceTween final : public TweenBase {
 public:
  SequenceTween() { ease = Ease::Linear; }
  ~SequenceTween() override;

  struct Item {
    double at = 0;
    TweenBase* tween = nullptr;  // owned through the manager's slots
    TweenCallback callback;
    double lastLocal = -1;  // -1: never rendered
  };
  RecycledVector<Item> items;
  double lastInsertAt = 0;
  double lastPosition = -1;  // -1: before the start

  bool IsSequence() const override { return true; }
  bool Startup() override;
  void Render(double position, int loopIndex) override;
  void OnLoopStart(int loopIndex) override;
  void Add(double at, TweenBase* tween, TweenCallback callback);
  void Shift(double by);

 private:
  void RenderItem(Item& item, double position, bool forward);
};

}  // namespace engine::detail
