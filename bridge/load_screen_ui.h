#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The screen shown while a game loads from the content catalog: a progress bar with a percentage and a line that
// cycles through loading texts (0.25 s each).
class LoadScreenUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> loadingText;
  std::vector<std::string> loadingTexts;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::Text> progressText;
  // Filled with the progress times 100.
  std::string progressTextFormat = "{0:0}%";

  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Hide();

 private:
  void OnLoadStarted(const std::string& gameId);
  void OnLoadProgress(float progress);
  void OnLoadCompleted();
  engine::Routine TextCycle();
};
