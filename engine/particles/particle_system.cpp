/*
 * Runs an effect as a few state flags, a cycle clock and a list of particle ages. Starting,
 * enabling or emitting registers the system with the simulation, which calls Advance on it each
 * frame while it is alive and enabled. Advance ages the particles, turns the emission rates into
 * whole particles and moves the clock; Spawn does the adding for both Advance and Emit.
 * Registration lasts until the destructor, so stopping does not take the system off the
 * simulation's list.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/particles/particle_simulation.h"

namespace engine {

ParticleSystem::~ParticleSystem() {
  // The look-ups below may find no runtime or no simulation at shutdown; then there is no list to
  // leave.
  if (!registered_) return;
  if (auto* rt = Runtime::CurrentOrNull())
    if (auto* sim = rt->FindSystem<ParticleSimulation>()) sim->Remove(*this);
}

void ParticleSystem::Register() {
  if (registered_) return;
  Rt().System<ParticleSimulation>().Add(*this);
  registered_ = true;
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  RecycledVector<ParticleSystem*> systems;
  gameObject.GetComponentsInChildren<ParticleSystem>(systems, true);
  for (ParticleSystem* p : systems) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.StartPlaying(); });
}

void ParticleSystem::StartPlaying() {
  // An explicit Play cancels the pending playOnAwake check in Advance, so it holds even when
  // playOnAwake is off.
  startedByEnable_ = false;
  if (!playing_ || paused_) {
    // A paused system resumes where it was; a stopped one starts its cycle again.
    if (!paused_) {
      time_ = 0;
      emitCarry_ = 0;
      // Forgetting the old position keeps movement made while stopped from counting towards
      // rateOverDistance.
      hasLastPosition_ = false;
    }
    playing_ = true;
    emitting_ = true;
    paused_ = false;
  } else if (!emitting_) {
    // Past the end of a one-shot cycle, particles still alive: a new cycle.
    emitting_ = true;
    time_ = 0;
  }
  Register();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
    p.playing_ = false;
    p.emitting_ = false;
    p.paused_ = false;
    p.time_ = 0;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (!p.playing_) return;
    // A paused system is not playing: the two flags are never set together, and StartPlaying tells
    // a resume from a restart by paused_.
    p.playing_ = false;
    p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emittedByCall_ += count;
  Spawn(count);
  Register();
}

void ParticleSystem::Spawn(int count) {
  Random& random = Rt().cosmeticRandom;
  const float cycle = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
  // One allocation for the usual burst instead of a growth step every few particles.
  if (count > 0 && particles_.capacity() == 0) particles_.reserve(static_cast<size_t>(std::clamp(main.maxParticles, 0, 256)));
  for (int i = 0; i < count; ++i) {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    const float lifetime = main.startLifetime.Evaluate(cycle, random.Value());
    // A lifetime of zero or less still uses up one of the count, so fewer particles than asked for
    // may appear.
    if (lifetime <= 0) continue;
    particles_.push_back({0.0f, lifetime});
  }
}

void ParticleSystem::Advance(float scaledDt, float unscaledDt) {
  if (startedByEnable_) {
    startedByEnable_ = false;
    // Undoes the start made by OnEnable when playOnAwake was turned off before this first step.
    if (!main.playOnAwake) Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
  if (paused_) return;
  const float dt = (main.useUnscaledTime ? unscaledDt : scaledDt) * main.simulationSpeed;
  if (dt <= 0 && particles_.empty()) return;
  if (!particles_.empty()) {
    for (auto& p : particles_) p.age += dt;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  }
  // Ageing comes before this return, so particles left by a plain Stop still live out their time.
  if (!playing_) return;
  if (emitting_ && emission.enabled) {
    const float cycle = main.duration > 0 ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
    float emitTime = dt;
    // Only the part of the step inside a one-shot cycle emits: with duration 0.5, time_ 0.45 and
    // dt 0.1, emitTime is 0.05.
    if (!main.loop) emitTime = std::max(0.0f, std::min(dt, main.duration - time_));
    emitCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(cycle, 0.5f)) * emitTime;
    const float perMetre = emission.rateOverDistance.Evaluate(cycle, 0.5f);
    const Vector3 here = transform.Position();
    if (perMetre > 0 && hasLastPosition_) emitCarry_ += perMetre * Vector3::Distance(here, lastPosition_);
    lastPosition_ = here;
    hasLastPosition_ = true;
    // The fraction is carried over: 20 a second at steps of 0.02 adds 0.4 each time, so the third
    // step reaches 1.2, spawns one and keeps 0.2.
    const int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(whole);
    if (whole > 0) Spawn(whole);
  }
  time_ += dt;
  if (time_ >= main.duration) {
    if (main.loop && main.duration > 0) {
      // Keeps the overshoot, so a 5 second cycle that reaches 5.02 goes on from 0.02.
      time_ = std::fmod(time_, main.duration);
    } else {
      time_ = main.duration;
      emitting_ = false;
      if (particles_.empty()) playing_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
  Register();
  if (!main.playOnAwake) return;
  StartPlaying();
  // Must follow StartPlaying, which clears this flag.
  startedByEnable_ = true;
}

void ParticleSystem::OnDisable() {
  // Switching off only the component, with its object still active, keeps the particles and the
  // state.
  if (!gameObject.ActiveInHierarchy()) Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
