/*
 * Each colour setter hands its palette entry to ChangeBallColor, which writes it into the main
 * colour of the material. With no material set, the calls do nothing.
 */
#pragma once
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "toolkit/mono_singleton.h"

// The ball's colours; UI buttons may bind the setters.
class SoccerColorController : public MonoSingleton<SoccerColorController> {
 public:
  engine::Color Black = engine::Color::black();
  engine::Color Yellow, Orange, Red, Violet;
  engine::MaterialRef mtl;

  void BallDefaultColor() { ChangeBallColor(Black); }
  void BallYellowColor() { ChangeBallColor(Yellow); }
  void BallOrangeColor() { ChangeBallColor(Orange); }
  void BallRedColor() { ChangeBallColor(Red); }
  void BallVioletColor() { ChangeBallColor(Violet); }
  void ChangeBallColor(engine::Color mColor) {
    if (mtl) mtl->SetMainColor(mColor);
  }
};
