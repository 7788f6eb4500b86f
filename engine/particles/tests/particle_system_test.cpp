/*
 * Drives particle systems through a real runtime. The fixture's system is already playing when a
 * test begins, because playOnAwake is on by default; the tests then set its fields, step time with
 * RunSeconds or Tick, and read the state back. They cover emission, one-shot endings, child
 * systems, time scaling and activation, and a separate test checks the curve and gradient modes.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/particles/particle_system.h"

using namespace engine;

namespace {

struct ParticleTest : ::testing::Test {
  // Members initialise in declaration order, so the runtime exists before the object is made, and
  // the object before the system is added to it.
  Runtime rt;
  GameObject& obj = GameObject::Create("fx");
  ParticleSystem& ps = Make(obj);

  static ParticleSystem& Make(GameObject& o) {
    auto& p = o.AddComponent<ParticleSystem>();
    return p;
  }
};

TEST_F(ParticleTest, PlaysOnAwakeAndEmitsAtItsRate) {
  EXPECT_TRUE(ps.IsPlaying());
  ps.emission.rateOverTime = 20.0f;
  // Longer than the run, so no particle dies and the count equals the number emitted: 20 a second
  // for one second.
  ps.main.startLifetime = 10.0f;
  rt.RunSeconds(1);
  EXPECT_NEAR(ps.ParticleCount(), 20, 1);
  ps.Stop();
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_TRUE(ps.IsAlive());
  EXPECT_GT(ps.ParticleCount(), 0);
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, OneShotSystemStopsWhenItsLastParticleDies) {
  ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  ps.main.loop = false;
  ps.main.duration = 0.5f;
  ps.main.startLifetime = MinMaxCurve(0.2f, 0.4f);
  ps.emission.rateOverTime = 100.0f;
  ps.Play();
  rt.RunSeconds(0.5);
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_NEAR(ps.ParticleCount(), 20, 20);
  // The longest lifetime is 0.4, so a particle emitted at 0.5 is gone by 0.9, before this run ends
  // at 0.95.
  rt.RunSeconds(0.45);
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleTest, ChildSystemsFollowAndEmitAndClearWork) {
  auto& child = GameObject::Create("child");
  child.transform.SetParent(&obj.transform);
  auto& inner = child.AddComponent<ParticleSystem>();
  ps.Stop();
  EXPECT_FALSE(inner.IsPlaying());
  ps.Play(false);
  EXPECT_FALSE(inner.IsPlaying());
  ps.Play();
  EXPECT_TRUE(inner.IsPlaying());
  inner.Emit(5);
  // No frame has run since the child was added, so Emit alone accounts for the exact count.
  EXPECT_EQ(inner.ParticleCount(), 5);
  ps.Clear();
  EXPECT_EQ(inner.ParticleCount(), 0);
}

TEST_F(ParticleTest, SimulationSpeedTimeScaleAndActivation) {
  ps.main.duration = 2;
  ps.main.simulationSpeed = 2;
  rt.RunSeconds(0.5);
  // Half a second at speed 2 moves the clock by 1, short of the 2 second duration, so it does not
  // wrap.
  EXPECT_NEAR(ps.Time(), 1, 0.05);
  rt.time.SetTimeScale(0);
  rt.RunSeconds(0.5);
  EXPECT_NEAR(ps.Time(), 1, 0.05);
  rt.time.SetTimeScale(1);
  obj.SetActive(false);
  EXPECT_FALSE(ps.IsPlaying());
  obj.SetActive(true);  // plays again on activation
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_EQ(ps.Time(), 0);
}

TEST_F(ParticleTest, TurningPlayOnAwakeOffWhileBuildingKeepsTheSystemStill) {
  auto& built = GameObject::Create("built").AddComponent<ParticleSystem>();
  built.main.playOnAwake = false;
  auto& played = GameObject::Create("played").AddComponent<ParticleSystem>();
  played.main.playOnAwake = false;
  played.Play();
  // The first step undoes the automatic start of the first system; the explicit Play has already
  // cleared that check on the second.
  rt.Tick();
  EXPECT_FALSE(built.IsPlaying());
  EXPECT_EQ(built.ParticleCount(), 0);
  EXPECT_TRUE(played.IsPlaying());
  EXPECT_TRUE(ps.IsPlaying());
}

TEST(MinMaxCurveTest, ModesEvaluate) {
  EXPECT_FLOAT_EQ(MinMaxCurve(3).Evaluate(0.5f, 0), 3);
  EXPECT_FLOAT_EQ(MinMaxCurve(1, 3).Evaluate(0, 0.5f), 2);
  EXPECT_FLOAT_EQ(MinMaxCurve(1, 3).Max(), 3);
  MinMaxCurve curve(2, AnimationCurve::Linear(0, 0, 1, 1));
  // The line reads 0.5 halfway, and the multiplier of 2 makes it 1.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_EQ(MinMaxGradient(Color::red(), Color::blue()).Evaluate(0, 0.5f), Color(0.5f, 0, 0.5f, 1));
}

}  // namespace
