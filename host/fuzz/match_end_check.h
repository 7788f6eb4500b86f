#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace host {

// Watches the events of a session for a match that goes on after its end text: a "start", or an end text other
// than a repeat of the first, before the next "gameReady". The swimmer repeats its end text on each
// "appInBackground", so a repeat sent while handling one is no fault.
class MatchEndCheck {
 public:
  // The bridge began handling a host command with this action (the text before its first '|').
  void OnHandled(std::string_view action) { inBackground_ = action == "appInBackground"; }

  // Empty, or what went wrong.
  std::optional<std::string> OnEvent(std::string_view text) {
    const bool isEnd = text.starts_with("end|");
    const bool answersBackground = std::exchange(inBackground_, false) && isEnd;
    if (text == "gameReady") {
      endText_.clear();
    } else if (endText_.empty()) {
      if (isEnd) endText_ = text;
    } else if (text == "start") {
      return "\"start\" after the end text \"" + endText_ + "\"";
    } else if (isEnd && !(answersBackground && text == endText_)) {
      return "a second end text \"" + std::string(text) + "\" after \"" + endText_ + "\"";
    }
    return std::nullopt;
  }

 private:
  std::string endText_;  // empty until the match's end text
  bool inBackground_ = false;
};

}  // namespace host
