#pragma once
#include <charconv>
#include <concepts>
#include <cstddef>
#include <string_view>

namespace engine {

// Text composed in a buffer of its own, for log lines and event texts made while a match plays: no heap. What does
// not fit in N characters is cut.
template <std::size_t N = 120>
class InlineText {
 public:
  InlineText() = default;
  InlineText(std::string_view s) { *this << s; }  // NOLINT

  InlineText& operator<<(std::string_view s) {
    const std::size_t n = s.size() < N - size_ ? s.size() : N - size_;
    for (std::size_t i = 0; i < n; ++i) buf_[size_ + i] = s[i];
    size_ += n;
    return *this;
  }
  InlineText& operator<<(const char* s) { return *this << std::string_view(s); }
  InlineText& operator<<(char c) { return *this << std::string_view(&c, 1); }
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>)
  InlineText& operator<<(I value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
  }

  std::string_view View() const { return {buf_, size_}; }
  operator std::string_view() const { return View(); }  // NOLINT
  bool operator==(std::string_view other) const { return View() == other; }

 private:
  char buf_[N];
  std::size_t size_ = 0;
};

}  // namespace engine
