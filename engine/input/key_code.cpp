/*
 * Converts between key codes and their text names. Both directions share the kNames table for
 * named keys, and handle letters and digits by offset from KeyCode::A and KeyCode::Alpha0, which
 * relies on those enumerators staying consecutive and in order.
 */
#include "engine/input/key_code.h"

#include <cctype>

namespace engine {
namespace {

struct Named {
  const char* name;
  KeyCode key;
};

// Order matters where a key has two names: KeyCodeName returns the first match, so Return reads
// back as "Return" and not "Enter", and LeftArrow not as "Left".
constexpr Named kNames[] = {
    {"Space", KeyCode::Space},           {"Return", KeyCode::Return},         {"Enter", KeyCode::Return},
    {"Escape", KeyCode::Escape},         {"Backspace", KeyCode::Backspace},   {"Tab", KeyCode::Tab},
    {"LeftArrow", KeyCode::LeftArrow},   {"RightArrow", KeyCode::RightArrow}, {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},   {"Left", KeyCode::LeftArrow},        {"Right", KeyCode::RightArrow},
    {"Up", KeyCode::UpArrow},            {"Down", KeyCode::DownArrow},        {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift}, {"LeftControl", KeyCode::LeftControl},
};

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts are needed because std::tolower is undefined for negative char values other than
  // EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (const Named& n : kNames)
    if (SameNoCase(name, n.name)) return n.key;
  std::string_view digit = name;
  // "Alpha1" is cut down to "1" and then gives Alpha0 + 1, the same as a plain "1".
  if (digit.size() == 6 && SameNoCase(digit.substr(0, 5), "alpha")) digit.remove_prefix(5);
  if (digit.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(digit[0])));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    // The size comparison allows a letter only when no prefix was removed, so "R" is found but
    // "AlphaR" gives None.
    if (c >= 'A' && c <= 'Z' && digit.size() == name.size())
      return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
  }
  return KeyCode::None;
}

// Returns static strings that the caller must not free; codes without a name, such as Count, give
// "None".
const char* KeyCodeName(KeyCode key) {
  static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                         "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const char* const kDigits[] = {"Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4",
                                        "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9"};
  int k = static_cast<int>(key);
  if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z)) return kLetters[k - static_cast<int>(KeyCode::A)];
  if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
    return kDigits[k - static_cast<int>(KeyCode::Alpha0)];
  for (const Named& n : kNames)
    if (n.key == key) return n.name;
  return "None";
}

}  // namespace engine
