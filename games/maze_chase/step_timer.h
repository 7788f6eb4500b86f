#pragma once
#include <cstdint>

// A timed action polled by its owner once a frame: started with a wait, it reports itself due once, in the first
// poll of a later frame at or past its time. It takes the place of a started routine wherever a match starts and
// stops waits all the time, because it allocates nothing.
class StepTimer {
 public:
  // Scaled seconds (they stand still at time scale 0); zero or less is due in the next frame.
  void Start(float seconds);
  // Real seconds, whatever the time scale.
  void StartRealtime(float seconds);
  void StartNextFrame() { Start(0); }
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  // True once when its time has come; the timer then stops.
  bool Due();

 private:
  enum class Clock : uint8_t { Scaled, Real };
  double due_ = 0;
  int64_t startFrame_ = 0;
  Clock clock_ = Clock::Scaled;
  bool running_ = false;
};
