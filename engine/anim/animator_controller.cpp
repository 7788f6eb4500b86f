/*
 * Builds an animation state graph through chained calls that append to plain lists and return the
 * controller itself. Names are stored as given and not checked against each other, so a transition
 * may be added before the states it names. Both transition shorthands end in AddTransition, and
 * the typed parameter helpers end in AddParameter, which keeps parameter names unique.
 */
#include "engine/anim/animator_controller.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, AnimationClipPtr clip, float speed) {
  // The name must be read before the next line moves it into the state.
  if (defaultState_.empty()) defaultState_ = name;
  states_.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  defaultState_ = std::move(name);
  return *this;
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
  // Redeclaring a name replaces the whole entry in place, type included: AddBool("x") and then
  // AddFloat("x", 2) leave one Float with default 2.
  for (auto& existing : parameters_)
    if (existing.name == p.name) {
      existing = std::move(p);
      return *this;
    }
  parameters_.push_back(std::move(p));
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Trigger;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool value) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Bool;
  p.defaultBool = value;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddFloat(std::string name, float value) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Float;
  p.defaultFloat = value;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddInt(std::string name, int value) {
  AnimatorParameter p;
  p.name = std::move(name);
  p.type = AnimatorParameterType::Int;
  p.defaultInt = value;
  return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
  transitions_.push_back(std::move(t));
  return *this;
}

AnimatorController& AnimatorController::AddTriggerTransition(std::string from, std::string to, std::string trigger) {
  bool declared = false;
  // A name declared earlier keeps its type and default; calling AddTrigger regardless would
  // overwrite it through AddParameter.
  for (auto& p : parameters_) declared = declared || p.name == trigger;
  if (!declared) AddTrigger(trigger);
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions.push_back({AnimatorConditionMode::If, std::move(trigger), 0});
  return AddTransition(std::move(t));
}

AnimatorController& AnimatorController::AddExitTransition(std::string from, std::string to, float exitTime) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.hasExitTime = true;
  t.exitTime = exitTime;
  return AddTransition(std::move(t));
}

// With duplicate names the first added wins. The pointer leads into the state list, so a later
// AddState can invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::WithOverrides(
    const std::vector<std::pair<std::string, AnimationClipPtr>>& clipsByName) const {
  // The copy shares its clips by pointer; only its own pointers are swapped below, so this
  // controller stays as it was.
  auto copy = std::make_shared<AnimatorController>(*this);
  for (auto& state : copy->states_) {
    if (!state.clip) continue;
    for (auto& [name, clip] : clipsByName)
      if (state.clip->Name() == name) {
        state.clip = clip;
        // Without stopping here the new clip would be matched in turn: with "a" replaced by a clip
        // named "b", and "b" by "c", a state playing "a" would end up with "c".
        break;
      }
  }
  return copy;
}

}  // namespace engine
