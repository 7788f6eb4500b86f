#pragma once
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Count
};

// Key names as hosts and scripts write them: "Space", "R", "0" or "Alpha0", "LeftArrow"; letter case ignored.
// Unknown names give KeyCode::None.
KeyCode KeyCodeFromName(std::string_view name);
const char* KeyCodeName(KeyCode key);

}  // namespace engine
