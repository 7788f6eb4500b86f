#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  // Played time over the clip's length: 0 at the start, 1 at the end, going on past 1 (and counting loops).
  float normalizedTime = 0;
  float length = 0;
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays a controller's states in time with the frame (after routines, by scaled time unless unscaled), takes its
// transitions, and calls clip events on the receivers of its object when the clip's time passes them; a non-looping
// clip holds at its end. Parameters live on the animator: setting one the controller does not declare adds it.
// A disabled animator stands still and keeps its parameters.
class Animator : public Behaviour {
 public:
  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  // Without it, switching the object off and on again starts over: default state, default parameters.
  bool keepAnimatorStateOnDisable = false;

  // Swapping the controller starts its default state and resets the parameters to its defaults.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& Controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  // A trigger set and not yet used up.
  bool GetTrigger(std::string_view name) const;
  // For tests: how many times a trigger was set.
  int TriggerCount(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state now, at a normalised time. An unknown state is logged and changes nothing.
  void Play(std::string_view stateName, float normalizedTime = 0);
  const std::string& CurrentStateName() const { return stateName_; }
  float NormalizedTime() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  // Internal: one frame of play.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Animator() override;

 private:
  struct Param {
    RecycledString name;  // copied as animators spawn and re-enable
    AnimatorParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
    int setCount = 0;
  };
  Param* Find(std::string_view name);
  const Param* Find(std::string_view name) const;
  Param& FindOrAdd(std::string_view name, AnimatorParameterType type);
  void ResetParameters();
  const AnimatorState* State() const;
  void Enter(int stateIndex, float normalizedTime);
  bool TryTransitions();
  bool Holds(const AnimatorTransition& t) const;
  void FireEvents(float from, float to, bool includeFrom);
  // False when the handler moved the animator to another state or switched it off.
  bool Dispatch(const AnimationEvent& e, int epoch);
  float StateLength() const;

  AnimatorControllerPtr controller_;
  int stateIndex_ = -1;  // an index: the controller may still grow
  std::string stateName_;
  float time_ = 0;  // seconds into the state, loops included
  bool freshState_ = true;
  bool registered_ = false;
  bool rebindOnEnable_ = false;
  int epoch_ = 0;  // counts state entries
  static constexpr size_t kUsualParameters = 8;
  RecycledVector<Param> params_;  // animators are spawned with the objects they move
};

}  // namespace engine
