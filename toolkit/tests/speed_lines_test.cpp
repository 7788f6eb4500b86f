/*
 * Checks three scene helpers on a simulated runtime: an effect that follows a target and scales
 * with its speed, a shake trigger that obeys the application's play state, and a pooled particle
 * object that returns by itself. Each test creates its Runtime first, builds its objects on it,
 * and then steps frames or seconds between checks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "toolkit/anime_effect_controller.h"
#include "toolkit/camera_shake_tester.h"
#include "toolkit/camera_shaker.h"
#include "toolkit/particle_pool_object.h"
#include "toolkit/pool_manager.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {
// The return type is qualified because inside the struct the plain name Transform means the
// method.
struct Runner : Behaviour, IAnimeTarget {
  float speed = 0;
  engine::Transform* Transform() override { return &transform; }
  float ForwardSpeed() const override { return speed; }
};
}  // namespace

TEST(AnimeEffectController, FollowsItsTargetAndStretchesWithSpeed) {
  Runtime rt;
  auto& fx = GameObject::Create("speed lines");
  auto& effect = fx.AddComponent<ParticleSystem>();
  auto& rend = fx.AddComponent<ParticleSystemRenderer>();
  // A non-zero start, so the later check for 0 proves that the controller wrote the value.
  rend.velocityScale = 3;
  auto& controller = fx.AddComponent<AnimeEffectController>();
  controller.animeEffect = effect;
  controller.offset = {0, 0, 5};
  rt.RunFrames(5);
  EXPECT_FLOAT_EQ(rend.velocityScale, 0) << "nothing until a target is set";
  EXPECT_EQ(fx.transform.Position(), Vector3::zero());

  auto& runner = GameObject::Create("runner").AddComponent<Runner>();
  runner.transform.SetPosition({1, 2, 3});
  runner.speed = 20;
  controller.SetTarget(&runner);
  rt.RunFrames(3);
  // The target's position plus the offset: (1, 2, 3) + (0, 0, 5). Speed 20 gives a scale of 0.2.
  EXPECT_EQ(fx.transform.Position(), Vector3(1, 2, 8));
  EXPECT_FLOAT_EQ(rend.velocityScale, 0.2f);

  Destroy(runner.gameObject);
  rt.Tick();
  // Moved by hand, so a controller that still followed would overwrite it.
  fx.transform.SetPosition({9, 9, 9});
  rt.RunFrames(3);
  EXPECT_EQ(fx.transform.Position(), Vector3(9, 9, 9)) << "a destroyed target is no longer followed";
}

TEST(CameraShakeTester, PlaysOnlyWhileTheApplicationPlays) {
  Runtime rt;
  auto& cam = GameObject::Create("Main Camera");
  cam.AddComponent<Camera>();
  auto& shaker = cam.AddComponent<CameraShaker>();
  auto& tester = cam.AddComponent<CameraShakeTester>();
  auto preset = std::make_shared<CameraShakePreset>();
  rt.application.isPlaying = false;
  tester.Play(preset);
  EXPECT_FLOAT_EQ(shaker.time, 0);
  rt.application.isPlaying = true;
  tester.Play(preset);
  EXPECT_FLOAT_EQ(shaker.time, 1);
}

TEST(ParticlePoolObject, ReturnsAfterOneCycleAndRestartsItsTimerWhenReused) {
  Runtime rt;
  Prefab prefab = MakePrefab("Sparks", [](GameObject& root) {
    root.AddComponent<ParticleSystem>().main.duration = 0.5f;
    root.AddComponent<ParticlePoolObject>();
  });
  PoolManager& pools = *PoolManager::Instance();
  pools.CreatePool(prefab, 1);
  auto* fx = pools.ReuseObject<ParticlePoolObject>(prefab, {0, 0, 0}, Quaternion::identity());
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->ParticleSystem()->IsPlaying()) << "plays by itself when switched on";
  fx->Destroy(10);  // ignored: its timed return is pending
  // The cycle lasts 0.5 s: at 0.45 s the object is still out, at 0.55 s it has gone back.
  rt.RunSeconds(0.45);
  EXPECT_TRUE(fx->gameObject.ActiveSelf());
  rt.RunSeconds(0.1);
  EXPECT_FALSE(fx->gameObject.ActiveSelf());
  // The pool holds one instance, so reuse must hand out the same object, whose timer has to run a
  // second time.
  ASSERT_EQ(pools.ReuseObject<ParticlePoolObject>(prefab, {0, 0, 0}, Quaternion::identity()), fx);
  rt.RunSeconds(0.55);
  EXPECT_EQ(pools.Available(prefab), 1);
}
