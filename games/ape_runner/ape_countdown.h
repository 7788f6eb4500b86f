#pragma once

namespace Vinebrook {

// A restartable wait counted down by the frame time of its owner's update: the game's timed ends (slide,
// invincibility, swing lock) restart often, and a countdown restarts without starting anything new.
class ApeCountdown {
 public:
  void Start(float seconds) {
    left_ = seconds;
    running_ = true;
  }
  void Stop() { running_ = false; }
  bool Running() const { return running_; }
  float Left() const { return left_; }
  // True in the step in which the wait runs out; a wait of zero or less runs out at its first step.
  bool Tick(float dt) {
    if (!running_) return false;
    left_ -= dt;
    if (left_ > 0) return false;
    running_ = false;
    return true;
  }

 private:
  float left_ = 0;
  bool running_ = false;
};

}  // namespace Vinebrook
