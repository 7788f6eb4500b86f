#pragma once
#include "toolkit/mono_singleton.h"
#include "engine/math/color.h"

// The player ball's normal and golden colours.
class HoopColorBall : public MonoSingleton<HoopColorBall> {
 public:
  engine::Color mainColorPlayer, goldColorPlayer, whiteLinePlayer, grayLinePlayer;
};
