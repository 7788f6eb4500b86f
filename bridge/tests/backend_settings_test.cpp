/*
 * Checks that BackendSettingsError and SetBackendSettings refuse the same settings with the same
 * text, and that a refusal leaves the stored token alone. The cases share one runtime, so an
 * accepted case sets the token that a later refused one must preserve.
 */
#include "bridge/backend_settings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(BackendSettings, ControlCharactersInTheTokenOrAUrlAreRefusedWhenSet) {
  engine::Runtime rt;
  SetBackendSettings(rt, {"https://prod.example/api", "http://127.0.0.1:8080", "tok en-~!", 30});
  // Carriage return, line feed, tab, NUL and 0x7f are refused, while UTF-8 bytes above 0x7f pass.
  // The NUL case gives its length of 3, since a plain literal would end after the a.
  struct Case {
    BackendSettings settings;
    const char* error;  // null: accepted
  } cases[] = {
      {{"", "", "", 30}, nullptr},
      {{"https://p", "https://d", "abc\r\nX-Injected: yes", 30}, "the access token holds a control character"},
      {{"https://p", "https://d", "abc\n", 30}, "the access token holds a control character"},
      {{"https://p", "https://d", "a\tb", 30}, "the access token holds a control character"},
      {{"https://p", "https://d", std::string("a\0b", 3), 30}, "the access token holds a control character"},
      {{"https://p", "https://d", "a\x7f", 30}, "the access token holds a control character"},
      {{"https://p/\r\nX: y", "https://d", "abc", 30}, "the prod base URL holds a control character"},
      {{"https://p", "https://d\n", "abc", 30}, "the debug base URL holds a control character"},
      {{"https://p", "https://d/caf\xc3\xa9", "t\xc3\xb6k", 30}, nullptr},
  };
  for (const Case& c : cases) {
    const char* error = BackendSettingsError(c.settings);
    // Two null pointers count as equal here, so this line covers the accepted cases too.
    EXPECT_STREQ(error, c.error) << c.settings.accessToken;
    if (!c.error) {
      EXPECT_NO_THROW(SetBackendSettings(rt, c.settings));
      EXPECT_EQ(GetBackendSettings(rt).accessToken, c.settings.accessToken);
      continue;
    }
    // Read anew for each refused case, as an accepted one may have replaced the token.
    const std::string kept = GetBackendSettings(rt).accessToken;
    try {
      SetBackendSettings(rt, c.settings);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << "accepted: " << c.error;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(GetBackendSettings(rt).accessToken, kept) << "a refused setting changes nothing";
  }
}

}  // namespace
