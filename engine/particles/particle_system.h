#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/recycled_memory.h"
#include "engine/math/vector3.h"
#include "engine/particles/min_max_curve.h"
#include "engine/particles/min_max_gradient.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// A particle effect's state: it emits and ages particles as counts and lifetimes, draws nothing. Time advances with
// scaled frame time times the simulation speed (or unscaled time). A system that does not loop stops emitting after
// its duration and stops playing when its last particle dies. With playOnAwake it plays each time it is enabled
// (its object switched on); a scene that turns playOnAwake off in the frame it adds the system, before the system's
// first step, undoes that start. Play, Stop and Clear reach the systems on child objects too unless told not to.
class ParticleSystem : public Behaviour {
 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSize = 1.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxGradient startColor = Color::white();
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;
    MinMaxCurve rateOverDistance = 0.0f;
  };

  MainModule main;
  EmissionModule emission;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Adds particles now, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  // Playing, or still holding particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float Time() const { return time_; }
  // For tests: how many particles Emit made in all.
  int EmittedByCall() const { return emittedByCall_; }

  // Internal: one frame of simulation.
  void Advance(float scaledDt, float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;

 private:
  struct Particle {
    float age;
    float lifetime;
  };
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& f);
  void Spawn(int count);
  void StartPlaying();
  void Register();

  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool registered_ = false;
  bool startedByEnable_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
  int emittedByCall_ = 0;
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  RecycledVector<Particle> particles_;
};

// How a particle system is drawn (its material among the rest); state only.
class ParticleSystemRenderer : public Renderer {
 public:
  // Stretches particles along their velocity.
  float velocityScale = 0;
  float lengthScale = 2;
  int sortingOrder = 0;
};

}  // namespace engine
