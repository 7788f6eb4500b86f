#pragma once
#include <vector>

#include "engine/math/color.h"
#include "toolkit/mono_singleton.h"

// The colours the background planets are drawn in.
class JumpColorController : public MonoSingleton<JumpColorController> {
 public:
  std::vector<engine::Color> colors;
};
