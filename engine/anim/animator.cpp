/*
 * Runs a state machine over animation clips: parameters set by code decide the transitions, and
 * the current state's clip fires its events as time passes. Advance is the step, which tries
 * transitions, moves time_ and then fires the events in the span just crossed. Play, SetController
 * and transitions enter a state through Enter, which raises epoch_; an event loop already running
 * compares it and stops once its state has been replaced. Awake registers the animator with the
 * AnimatorSystem, and the destructor removes it.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {
// Enough for any real frame; a huge step past a tiny looping clip does not replay thousands of cycles.
constexpr int kMaxCyclesPerFrame = 64;
}  // namespace

Animator::~Animator() {
  if (!registered_) return;
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* system = rt->FindSystem<AnimatorSystem>()) system->Remove(*this);
}

void Animator::Awake() {
  // Room is already there if a controller or parameter was set before Awake.
  if (params_.capacity() == 0) params_.reserve(kUsualParameters);
  if (registered_) return;
  Rt().System<AnimatorSystem>().Add(*this);
  registered_ = true;
}

// After a rebind the parameters are back at their defaults and the default state starts from 0.
void Animator::OnEnable() {
  if (!rebindOnEnable_) return;
  rebindOnEnable_ = false;
  ResetParameters();
  if (controller_) Play(controller_->DefaultState());
}

// Only an inactive object, itself or through a parent, asks for a rebind. Disabling just this
// component keeps state and parameters.
void Animator::OnDisable() { rebindOnEnable_ = !keepAnimatorStateOnDisable && !gameObject.ActiveInHierarchy(); }

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  ResetParameters();
  // The index stays -1 without a controller or when its default state is not listed, and Advance
  // then does nothing.
  stateIndex_ = -1;
  stateName_.clear();
  time_ = 0;
  if (!controller_) return;
  const auto& states = controller_->States();
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == controller_->DefaultState()) {
      Enter(static_cast<int>(i), 0);
      break;
    }
}

void Animator::ResetParameters() {
  // The list keeps its room: parameters that code sets without declaring them are added while the scene plays.
  params_.clear();
  params_.reserve(kUsualParameters + (controller_ ? controller_->Parameters().size() : 0));
  if (controller_)
    for (auto& p : controller_->Parameters())
      params_.push_back({RecycledString(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool, 0});
}

Animator::Param* Animator::Find(std::string_view name) {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

const Animator::Param* Animator::Find(std::string_view name) const {
  for (auto& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}

// An existing parameter keeps its type whatever type is asked for. The reference holds only until
// the next parameter is added, as the vector may move.
Animator::Param& Animator::FindOrAdd(std::string_view name, AnimatorParameterType type) {
  if (Param* p = Find(name)) return *p;
  params_.push_back({RecycledString(name), type});
  return params_.back();
}

void Animator::SetTrigger(std::string_view name) {
  Param& p = FindOrAdd(name, AnimatorParameterType::Trigger);
  p.b = true;
  // Counts calls, even if the trigger was already set. Consuming or resetting the trigger does not
  // lower it; ResetParameters starts it at 0 again.
  ++p.setCount;
}
void Animator::ResetTrigger(std::string_view name) { FindOrAdd(name, AnimatorParameterType::Trigger).b = false; }
void Animator::SetBool(std::string_view name, bool value) { FindOrAdd(name, AnimatorParameterType::Bool).b = value; }
void Animator::SetFloat(std::string_view name, float value) {
  FindOrAdd(name, AnimatorParameterType::Float).f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  FindOrAdd(name, AnimatorParameterType::Int).i = value;
}

bool Animator::GetBool(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->b;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Find(name);
  return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = Find(name);
  return p ? p->i : 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  const Param* p = Find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->b;
}
int Animator::TriggerCount(std::string_view name) const {
  const Param* p = Find(name);
  return p ? p->setCount : 0;
}
bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

const AnimatorState* Animator::State() const {
  if (!controller_ || stateIndex_ < 0 || stateIndex_ >= static_cast<int>(controller_->States().size()))
    return nullptr;
  return &controller_->States()[static_cast<size_t>(stateIndex_)];
}

float Animator::StateLength() const {
  const AnimatorState* s = State();
  return s && s->clip ? s->clip->Length() : 0.0f;
}

// The start is a fraction of the clip: 0.25 of a 2 second clip gives 0.5 seconds. Negative values
// become 0, and so does any start in a state without a clip.
void Animator::Enter(int stateIndex, float normalizedTime) {
  stateIndex_ = stateIndex;
  const AnimatorState* s = State();
  stateName_ = s ? s->name : std::string();
  time_ = std::max(0.0f, normalizedTime) * StateLength();
  freshState_ = true;
  ++epoch_;
}

// Playing the current state restarts it; an unknown name only logs a warning and leaves the
// current state running.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (controller_) {
    const auto& states = controller_->States();
    for (size_t i = 0; i < states.size(); ++i)
      if (states[i].name == stateName) {
        Enter(static_cast<int>(i), normalizedTime);
        return;
      }
  }
  Rt().log.Warning("Animator.Play: state could not be found: " + std::string(stateName));
}

// Not wrapped for loops: 5 seconds into a 2 second clip gives 2.5. A state without length counts
// as finished (1), so an exit time up to 1 does not hold it back.
float Animator::NormalizedTime() const {
  const float len = StateLength();
  return len > 0 ? time_ / len : (State() ? 1.0f : 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  const AnimatorState* s = State();
  info.name = stateName_;
  info.normalizedTime = NormalizedTime();
  info.length = StateLength();
  info.speed = speed * (s ? s->speed : 1.0f);
  info.loop = s && s->clip && s->clip->IsLooping();
  return info;
}

// All conditions must hold; a transition without any holds as soon as its source state and exit
// time fit.
bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.from.empty()) {
    // An any-state transition does not re-enter its own state on a lasting condition, only on a trigger.
    bool trigger = false;
    for (auto& c : t.conditions)
      if (const Param* p = Find(c.parameter); p && p->type == AnimatorParameterType::Trigger) trigger = true;
    if (t.to == stateName_ && !trigger) return false;
  } else if (t.from != stateName_) {
    return false;
  }
  if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
  for (auto& c : t.conditions) {
    const Param* p = Find(c.parameter);
    // An unknown parameter fails every mode, IfNot included.
    if (!p) return false;
    const float value = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (!p->b) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p->b) return false;
        break;
      case AnimatorConditionMode::Greater:
        if (!(value > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(value < c.threshold)) return false;
        break;
      case AnimatorConditionMode::Equals:
        if (value != c.threshold) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (value == c.threshold) return false;
        break;
    }
  }
  return true;
}

// The first pass takes any-state transitions and the second those of the current state, each in
// list order. The first that holds wins, so one call makes at most one transition.
bool Animator::TryTransitions() {
  const auto& all = controller_->Transitions();
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : all) {
      if (t.from.empty() != (pass == 0) || !Holds(t)) continue;
      const auto& states = controller_->States();
      int target = -1;
      for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == t.to) target = static_cast<int>(i);
      // With an unlisted target the transition is passed over and its triggers stay set.
      if (target < 0) continue;
      // Only the triggers named by the transition taken are consumed; others wait for a later
      // call.
      for (auto& c : t.conditions)
        if (Param* p = Find(c.parameter); p && p->type == AnimatorParameterType::Trigger) p->b = false;
      Enter(target, 0);
      return true;
    }
  }
  return false;
}

// Returns false when the caller must fire no more events of this clip.
bool Animator::Dispatch(const AnimationEvent& e, int epoch) {
  GameObject& owner = gameObject;
  // Indexed, with the size read anew each turn, because a handler may add components and
  // invalidate iterators.
  for (size_t i = 0; i < owner.Components().size(); ++i) {
    Component* c = owner.Components()[i].get();
    if (!c->IsAlive()) continue;
    auto* receiver = ComponentAs<AnimationEventReceiver>(c);
    if (!receiver) continue;
    // A receiver that throws is reported, and the remaining receivers still get the event.
    try {
      receiver->OnAnimationEvent(e);
    } catch (...) {
      Rt().ReportFailure("AnimationEvent", std::current_exception());
    }
    if (epoch != epoch_ || !IsAlive() || !IsActiveAndEnabled()) return false;
  }
  return true;
}

// The span excludes its start and includes its end, so an event on the border of two frames fires
// once. includeFrom closes the start for the first step after a state is entered, or an event at
// time 0 would be missed.
void Animator::FireEvents(float from, float to, bool includeFrom) {
  const AnimatorState* s = State();
  if (!s || !s->clip || s->clip->Events().empty() || to < from) return;
  // Copied: a handler may swap the controller and free the clip.
  AnimationClipPtr clip = s->clip;
  const float len = clip->Length();
  const auto& events = clip->Events();
  const int epoch = epoch_;
  auto inRange = [](float t, float lo, float hi, bool closedLo) { return (closedLo ? t >= lo : t > lo) && t <= hi; };
  if (!clip->IsLooping() || len <= 0) {
    // time_ runs on past the end of a clip that does not loop, so later steps leave here.
    if (from > len || (from == len && !includeFrom)) return;
    const float hi = std::min(to, len);
    for (const auto& e : events)
      if (inRange(e.time, from, hi, includeFrom) && !Dispatch(e, epoch)) return;
    return;
  }
  // Each cycle touched gets its own local span. With length 1, a step from 0.8 to 2.3 checks 0.8
  // to 1, 0 to 1 and 0 to 0.3, so an event at 0.25 fires twice.
  const int first = static_cast<int>(std::floor(from / len));
  const int last = std::min(static_cast<int>(std::floor(to / len)), first + kMaxCyclesPerFrame);
  for (int k = first; k <= last; ++k) {
    const float base = static_cast<float>(k) * len;
    const float lo = std::max(from, base) - base;
    const float hi = std::min(to, base + len) - base;
    // Later cycles include their start so that an event at 0 fires on each wrap. A step ending
    // right on the wrap fires it at once, and the next step starts open there and does not repeat
    // it.
    const bool closed = k > first || includeFrom;
    for (const auto& e : events)
      if (inRange(e.time, lo, hi, closed) && !Dispatch(e, epoch)) return;
  }
}

void Animator::Advance(float dt) {
  if (!controller_ || stateIndex_ < 0) return;
  // Tried before time moves, so a state entered here already advances by this frame's dt.
  TryTransitions();
  const AnimatorState* s = State();
  if (!s) return;
  const float from = time_;
  time_ += dt * speed * s->speed;
  const bool fresh = freshState_;
  // Cleared before the events fire: a handler that calls Play sets it again for the new state, and
  // clearing it afterwards would lose that.
  freshState_ = false;
  FireEvents(from, time_, fresh);
}

}  // namespace engine
