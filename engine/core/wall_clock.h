#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The UTC wall clock, in 100 ns ticks since the Unix epoch. Headless it starts where it is set and advances with
// every frame; tests and the command-line host set it.
class WallClock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t UtcTicks() const { return ticks_; }
  void SetUtcTicks(int64_t ticks) {
    ticks_ = ticks;
    carry_ = 0;
  }
  void AdvanceSeconds(double seconds) {
    // Carry the fraction of a tick so that frames of 1/60 s add up exactly.
    carry_ += seconds * kTicksPerSecond;
    double whole = carry_ >= 0 ? static_cast<double>(static_cast<int64_t>(carry_ + 1e-6)) : 0;
    ticks_ += static_cast<int64_t>(whole);
    carry_ -= whole;
  }
  int64_t UnixSeconds() const { return ticks_ / kTicksPerSecond; }
  double UnixSecondsPrecise() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  // "2024-05-01T12:00:00.0000000Z": seven fractional digits and a trailing Z.
  std::string Iso8601() const { return FormatIso8601(ticks_); }
  static std::string FormatIso8601(int64_t ticks);
  // Accepts "YYYY-MM-DDTHH:MM:SS[.fraction][Z]".
  static std::optional<int64_t> ParseIso8601(std::string_view text);

 private:
  int64_t ticks_ = 1'767'225'600LL * kTicksPerSecond;  // 2026-01-01T00:00:00Z
  double carry_ = 0;
};

}  // namespace engine
