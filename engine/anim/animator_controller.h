#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// From a state (or from any state when `from` is empty) to another, taken at once, without blending, when all
// conditions hold and, with hasExitTime, once the state's normalised time reaches exitTime. Triggers that a taken
// transition tests are used up. Transitions are tried in the order they were added, any-state ones first.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorState {
  std::string name;
  AnimationClipPtr clip;  // may be empty: a state of zero length
  float speed = 1;
};

// A small state machine: named states each playing one clip, the transitions between them, and the parameters
// with their defaults. The first state added is the default one unless set.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}
  static std::shared_ptr<AnimatorController> Create(std::string name = "Controller") {
    return std::make_shared<AnimatorController>(std::move(name));
  }

  const std::string& Name() const { return name_; }

  AnimatorController& AddState(std::string name, AnimationClipPtr clip, float speed = 1);
  AnimatorController& SetDefaultState(std::string name);
  AnimatorController& AddParameter(AnimatorParameter p);
  AnimatorController& AddTrigger(std::string name);
  AnimatorController& AddBool(std::string name, bool value = false);
  AnimatorController& AddFloat(std::string name, float value = 0);
  AnimatorController& AddInt(std::string name, int value = 0);
  AnimatorController& AddTransition(AnimatorTransition t);
  // Shorthands: on a trigger; when a state's clip ends.
  AnimatorController& AddTriggerTransition(std::string from, std::string to, std::string trigger);
  AnimatorController& AddExitTransition(std::string from, std::string to, float exitTime = 1);

  const AnimatorState* FindState(std::string_view name) const;
  const std::string& DefaultState() const { return defaultState_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

  // A copy whose states play other clips, picked by the name of the clip they replace.
  std::shared_ptr<AnimatorController> WithOverrides(
      const std::vector<std::pair<std::string, AnimationClipPtr>>& clipsByName) const;

 private:
  std::string name_;
  std::string defaultState_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
