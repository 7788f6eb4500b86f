#pragma once
#include "engine/math/color.h"
#include "toolkit/mono_singleton.h"

// The splash colour of each food, and the two players' colours.
class NinjaColorController : public MonoSingleton<NinjaColorController> {
 public:
  engine::Color cShrimp, cCrab, cKelpGold, cSalmon, cTuna, cOctopus, cPlayer, cGhost;
};
