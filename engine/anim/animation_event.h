#pragma once
#include <string>

namespace engine {

// A named call at a time of a clip, with the usual optional arguments.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
};

// Components on an animator's object that take clip events. Each event goes to every receiver on the object, in
// component order; a receiver picks the events it knows by functionName and ignores the others.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

}  // namespace engine
