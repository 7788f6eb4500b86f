#pragma once
#include <cstdint>

namespace engine {

// The runtime's clocks. Scaled values follow the time scale; unscaled and real ones do not.
class Time {
 public:
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float SmoothDeltaTime() const { return static_cast<float>(smoothDeltaTime_); }
  float TimeScale() const { return timeScale_; }
  // Negative scales are rejected (logged); 0 stops scaled time, fixed steps and scaled waits.
  void SetTimeScale(float scale);
  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float step);
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float v) { maximumDeltaTime_ = v; }

  // Scaled time since start; inside a fixed step, the fixed clock.
  float Now() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  double NowPrecise() const { return inFixedStep_ ? fixedTime_ : time_; }
  float FixedTime() const { return static_cast<float>(fixedTime_); }
  float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
  double RealtimeSinceStartup() const { return realtime_; }
  float TimeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
  int64_t FrameCount() const { return frameCount_; }
  bool InFixedTimeStep() const { return inFixedStep_; }

 private:
  friend class Runtime;
  friend class SceneManager;
  double deltaTime_ = 0, unscaledDeltaTime_ = 0, smoothDeltaTime_ = 0;
  double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0, realtime_ = 0, levelLoadTime_ = 0;
  double fixedAccumulator_ = 0;
  float timeScale_ = 1, fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
  int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
