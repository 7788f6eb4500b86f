#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Watches the events of a session for a match put back in play after its end text: a "start" before the next
// "gameReady". Further end texts are no fault here: several games send more on purpose (the swimmer on each
// "appInBackground", the dino runner on each further death, with the score its clock has run up since).
class MatchEndCheck {
 public:
  // Empty, or what went wrong.
  std::optional<std::string> OnEvent(std::string_view text) {
    if (text == "gameReady") {
      endText_.clear();
    } else if (endText_.empty()) {
      if (text.starts_with("end|")) endText_ = text;
    } else if (text == "start") {
      return "\"start\" after the end text \"" + endText_ + "\"";
    }
    return std::nullopt;
  }

 private:
  std::string endText_;  // empty until the match's end text
};

}  // namespace host
