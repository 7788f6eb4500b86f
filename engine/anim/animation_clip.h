#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_event.h"

namespace engine {

// A named stretch of animation with its length and events; it moves nothing, only its time and events count.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
  }

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool IsLooping() const { return loop_; }
  // Kept in time order; events at the same time keep the order they were added in.
  void AddEvent(AnimationEvent e);
  void AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    AddEvent(std::move(e));
  }
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
