/*
 * Checks the audio manager through the sources it builds. The fixture fills its lists before the
 * first tick, and a test calls Tick to let the manager start before it plays anything. The last
 * test leaves that tick out on purpose.
 */
#include <gtest/gtest.h>

#include "toolkit/audio_manager.h"
#include "toolkit/tests/log_capture.h"

using namespace engine;

namespace {
Sound Entry(const char* name, float volume = 0.2f, float pitch = 1) {
  Sound s;
  s.name = name;
  s.clip = AudioClip::Create(name, 2);
  s.volume = volume;
  s.pitch = pitch;
  return s;
}

struct AudioFixture : testing::Test {
  Runtime rt;
  LogCapture log{rt};
  AudioManager* manager = nullptr;

  void SetUp() override {
    // The manager begins under a parent so that its move to the top level can be seen.
    auto& root = GameObject::Create("root");
    auto& obj = GameObject::Create("audio");
    obj.transform.SetParent(&root.transform);
    manager = &obj.AddComponent<AudioManager>();
    // Two entries share the name "coin" but differ in volume and pitch, which shows which of them
    // a lookup finds.
    manager->sounds = {Entry("coin", 0.5f, 1), Entry("coin", 0.9f, 2), Entry("jump")};
    manager->sounds[2].randomPitch = true;
    Sound awake = Entry("wind", 0.3f, 1.2f);
    awake.isPlayOnAwake = true;
    manager->sounds.push_back(awake);
    manager->ambientSounds = {Entry("menu", 0.4f), Entry("game", 0.6f)};
  }
  // Needs a known name and a started manager, since it dereferences both the entry and its source.
  AudioSource& Source(const char* name) { return *manager->TryFindSound(name)->source; }
};
}  // namespace

TEST_F(AudioFixture, StartBuildsSourcesUnderGroupsAndBecomesARoot) {
  rt.Tick();
  EXPECT_EQ(manager->transform.Parent(), nullptr);
  Transform* coin = manager->transform.Find("SimpleSounds/coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GetComponent<AudioSource>(), &Source("coin"));
  EXPECT_NE(manager->transform.Find("AmbientSounds/game"), nullptr);
  EXPECT_FALSE(Source("coin").IsPlaying());
  // 0.5 is the volume of the first "coin"; the second has 0.9.
  EXPECT_FLOAT_EQ(Source("coin").Volume(), 0.5f);
  // Play-on-awake entries start at once, at their volume and pitch.
  EXPECT_TRUE(Source("wind").IsPlaying());
  EXPECT_FLOAT_EQ(Source("wind").Pitch(), 1.2f);
}

TEST_F(AudioFixture, DuplicateNamesPlayOnlyTheFirstAndUnknownNamesAreIgnored) {
  rt.Tick();
  manager->Play("coin");
  manager->Play("nothing");
  EXPECT_EQ(manager->sounds[0].source->PlayCount(), 1);
  EXPECT_EQ(manager->sounds[1].source->PlayCount(), 0);
  // Neither the duplicate nor the unknown name may log anything.
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioFixture, RandomPitchDrawsEachPlay) {
  rt.Tick();
  // Outside the pitch range, so the first play counts as a change.
  float last = -1;
  int changes = 0;
  for (int i = 0; i < 20; ++i) {
    manager->Play("jump");
    float p = Source("jump").Pitch();
    EXPECT_GE(p, 0.9f);
    EXPECT_LE(p, 1.1f);
    changes += p != last ? 1 : 0;
    last = p;
  }
  // More than 15 changes in 20 plays leaves room for a few equal draws in a row, yet fails if the
  // pitch is drawn only once.
  EXPECT_GT(changes, 15);
}

TEST_F(AudioFixture, PitchAndVolumeChangesAndWhatResets) {
  rt.Tick();
  for (int i = 0; i < 3; ++i) manager->AddPichValue("coin", 0.1f);
  // The additions build on each other: 1 + 3 * 0.1 = 1.3.
  EXPECT_NEAR(Source("coin").Pitch(), 1.3f, 1e-5);
  manager->ResetPich("coin");
  EXPECT_FLOAT_EQ(Source("coin").Pitch(), 1);
  manager->SetVolumeToZero("coin");
  EXPECT_FLOAT_EQ(Source("coin").Volume(), 0);
  manager->SetDefaultVolume("coin");
  EXPECT_FLOAT_EQ(Source("coin").Volume(), 0.5f);
  // These become the new defaults: after the volume is zeroed and the pitch raised to 2, the
  // resets return to 0.7 and 1.5, not to the 0.5 and 1 of the setup.
  manager->ChangeSoundProperties("coin", 0.7f, 1.5f);
  manager->SetVolumeToZero("coin");
  manager->AddPichValue("coin", 0.5f);
  manager->SetDefaultVolume("coin");
  manager->ResetPich("coin");
  EXPECT_FLOAT_EQ(Source("coin").Volume(), 0.7f);
  EXPECT_FLOAT_EQ(Source("coin").Pitch(), 1.5f);
  manager->SetLoop("coin", true);
  EXPECT_TRUE(Source("coin").loop);
}

TEST_F(AudioFixture, AmbientSoundsPlayOneAtATime) {
  rt.Tick();
  manager->StopAmbient();  // none started: nothing
  manager->PlayAmbient("menu");
  AudioSource& menu = *manager->TryFindAmbientSound("menu")->source;
  AudioSource& game = *manager->TryFindAmbientSound("game")->source;
  // Lets the clip advance, so that a time of 0 after the next call proves a restart.
  rt.RunFrames(30);
  manager->PlayAmbient("menu");  // restarted from the beginning
  EXPECT_FLOAT_EQ(menu.Time(), 0);
  EXPECT_EQ(menu.PlayCount(), 2);
  manager->PlayAmbient("game");
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_TRUE(game.IsPlaying());
  EXPECT_EQ(manager->CurrentAmbient(), manager->TryFindAmbientSound("game"));
  manager->StopAmbient();
  EXPECT_FALSE(game.IsPlaying());
  // Stopping ends the sound but keeps it as the current ambient one.
  EXPECT_EQ(manager->CurrentAmbient(), manager->TryFindAmbientSound("game"));
}

TEST_F(AudioFixture, StopAllStopsEverySource) {
  // "wind" starts by itself on this tick, so the test covers a sound that was never asked for by
  // name.
  rt.Tick();
  manager->Play("coin");
  manager->PlayAmbient("game");
  manager->StopAll();
  EXPECT_FALSE(Source("coin").IsPlaying());
  EXPECT_FALSE(Source("wind").IsPlaying());
  EXPECT_FALSE(manager->TryFindAmbientSound("game")->source->IsPlaying());
}

// Without a tick no source exists yet: each of the two calls logs one error, and no ambient sound
// becomes current.
TEST_F(AudioFixture, OperationBeforeStartLogsAnErrorAndDoesNothing) {
  manager->Play("coin");
  manager->PlayAmbient("menu");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_EQ(manager->CurrentAmbient(), nullptr);
}
