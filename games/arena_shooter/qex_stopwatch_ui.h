#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The match clock: minutes and seconds, with hours in front from the first hour on.
class QEX_StopwatchUI : public engine::MonoBehaviour {
 public:
  static constexpr const char* StopwatchTextShortFormat = "{0:D2}:{1:D2}";
  static constexpr const char* StopwatchTextLongFormat = "{0:D2}:{1:D2}:{2:D2}";

  engine::Ref<engine::Text> stopwatchText;

  // The clock's text for a number of whole seconds, into `out`.
  static void FormatClock(std::string& out, int elapsedSeconds);

  void Start() override;
  void OnDestroy() override;

 private:
  void Tick();
};
