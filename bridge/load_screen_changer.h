#pragma once
#include <string>

#include "bridge/load_screen_container.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// Shows the picture of the game being loaded. A game without a picture keeps the last one (the failure is
// logged) and still loads.
class LoadScreenChanger : public engine::Behaviour {
 public:
  LoadScreenContainerRef loadScreenContainer;
  engine::Ref<engine::Image> loadScreen;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLoadStarted(const std::string& gameId);
};
