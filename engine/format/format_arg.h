#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// One argument of a composite format, held by value (texts by view: they must outlive the call).
class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

  FormatArg(int v) : kind_(Kind::Int), i_(v) {}                      // NOLINT
  FormatArg(long v) : kind_(Kind::Int), i_(v) {}                     // NOLINT
  FormatArg(long long v) : kind_(Kind::Int), i_(v) {}                // NOLINT
  FormatArg(unsigned v) : kind_(Kind::UInt), u_(v) {}                // NOLINT
  FormatArg(unsigned long v) : kind_(Kind::UInt), u_(v) {}           // NOLINT
  FormatArg(unsigned long long v) : kind_(Kind::UInt), u_(v) {}      // NOLINT
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}                  // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}                // NOLINT
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}            // NOLINT
  FormatArg(char v) : kind_(Kind::Char), i_(v) {}                    // NOLINT
  FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}    // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}        // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}      // NOLINT

  Kind kind() const { return kind_; }
  int64_t AsInt() const { return i_; }
  uint64_t AsUInt() const { return u_; }
  double AsDouble() const { return d_; }
  std::string_view AsText() const { return s_; }

 private:
  Kind kind_;
  union {
    int64_t i_;
    uint64_t u_;
    double d_;
  };
  std::string_view s_;
};

}  // namespace engine
