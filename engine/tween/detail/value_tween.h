#pragma once
#include <functional>

#include "engine/tween/detail/tween_base.h"
#include "engine/tween/tween_value.h"

namespace engine::detail {

// A value read and written through a getter and a setter, eased from its start to its end.
class ValueTween final : public TweenBase {
 public:
  ValueKind kind = ValueKind::Float;
  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  TweenValue from, to, end;
  bool hasFrom = false;
  bool captured = false;

  bool Startup() override;
  void Render(double position, int loopIndex) override;
  // Reads the start value now (sequences fix speed-based lengths when a tween is added).
  void Capture();
  double Distance() const;

 private:
  int Dims() const;
};

}  // namespace engine::detail
