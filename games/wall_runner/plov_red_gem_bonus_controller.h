#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

// The row of gem icons: the gem that fills it starts the boost, and the boost's end empties it.
class Plov_RedGemBonusController : public engine::MonoBehaviour {
 public:
  // Seconds of scaled time a boost lasts.
  float durationEffect = 1;
  int countNeedGem = 1;
  std::vector<engine::Ref<engine::Image>> imageList;
  engine::Color normalColor = engine::Color::white();
  engine::Color secondColor{0.5f, 0.5f, 0.5f, 1};
  int countNow = 0;
  engine::Event<> OnBonusActivate;
  engine::Event<> OnBonusDeactivate;

  void Start() override;
  void AddBonus();
  void ActivateBonus();
  void DeactivateBonus();

 private:
  void Tint(int index, engine::Color color);
};
