/*
 * Drives audio sources through a live runtime and checks position, playing state and warnings
 * after a known stretch of frames. The Source helper prepares a source on an inactive object and
 * then activates it. Expected positions follow from real time multiplied by pitch and wrapped at
 * the two-second clip.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

struct AudioTest : ::testing::Test {
  Runtime rt;
  std::vector<std::string> warnings;
  AudioClipPtr theme = AudioClip::Create("theme", 2.0f);
  AudioTest() {
    rt.log.ClearSinks();
    rt.log.AddSink([this](LogLevel l, std::string_view t) {
      if (l != LogLevel::Info) warnings.emplace_back(t);
    });
  }
  AudioSource& Source(bool playOnAwake, bool loop = false) {
    auto& o = GameObject::Create("sound");
    // Kept inactive while the fields are set, so that OnEnable, which may play at once, finds the
    // clip and flags in place.
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = theme;
    s.playOnAwake = playOnAwake;
    s.loop = loop;
    o.SetActive(true);
    return s;
  }
};

TEST_F(AudioTest, ANonLoopingSourceStopsAtTheClipsEnd) {
  AudioSource& s = Source(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  rt.RunSeconds(1);
  EXPECT_NEAR(s.Time(), 1, 0.02);
  // Together 2.05 s have run, just past the 2 s clip; a finished source also rewinds.
  rt.RunSeconds(1.05);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Time(), 0);
}

TEST_F(AudioTest, LoopingAndPitchAndTimeScale) {
  AudioSource& s = Source(true, true);
  EXPECT_TRUE(s.IsPlaying());  // play on awake
  s.SetPitch(2);
  rt.time.SetTimeScale(0);  // sound does not follow the time scale
  rt.RunSeconds(1.5);
  EXPECT_TRUE(s.IsPlaying());
  // 1.5 s at pitch 2 is 3 s of sound; less one 2 s loop, that leaves 1.
  EXPECT_NEAR(s.Time(), 1, 0.05);
}

TEST_F(AudioTest, PauseKeepsTheTimeStopRewinds) {
  AudioSource& s = Source(false);
  s.Play();
  rt.RunSeconds(0.5);
  s.Pause();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(s.IsPaused());
  const float at = s.Time();
  rt.RunSeconds(1);
  // Exact equality is right here, since a paused source is not advanced at all.
  EXPECT_EQ(s.Time(), at);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(s.Time(), 0);
  s.UnPause();  // only a paused source resumes
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, PlayRestartsAndOneShotsPlayOver) {
  AudioSource& s = Source(false);
  s.Play();
  rt.RunSeconds(1);
  s.Play();
  EXPECT_EQ(s.Time(), 0);
  EXPECT_EQ(s.PlayCount(), 2);
  // Stopping the main clip means IsPlaying below can be true only because of the one-shot.
  s.Stop();
  auto hit = AudioClip::Create("hit", 0.25f);
  s.PlayOneShot(hit, 0.5f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.clip, theme);
  EXPECT_EQ(s.LastOneShot(), hit);
  EXPECT_FLOAT_EQ(s.LastOneShotVolumeScale(), 0.5f);
  // 0.3 s outlasts the 0.25 s one-shot.
  rt.RunSeconds(0.3);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource& s = Source(false);
  s.Play();
  s.SetEnabled(false);
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
  // The single warning comes from playing while disabled; the Play without a clip further down
  // returns without logging.
  EXPECT_EQ(warnings.size(), 1u);
  s.clip = nullptr;
  s.SetEnabled(true);
  s.Play();
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioTest, ListenerVolumeIsGlobalAndClamped) {
  AudioSource& s = Source(false);
  s.SetVolume(0.5f);
  AudioListener::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(s.EffectiveVolume(), 0.25f);
  s.mute = true;
  EXPECT_EQ(s.EffectiveVolume(), 0);
  AudioListener::SetVolume(3);
  EXPECT_EQ(AudioListener::Volume(), 1);
  // A value other than the default 1 shows that the volume really survived the load rather than
  // being reset.
  AudioListener::SetVolume(0.3f);
  rt.scenes.LoadSceneFrom("next", [](Scene&) {});
  rt.RunFrames(2);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
}

TEST_F(AudioTest, DestroyedSourcesLeaveTheFrameAlone) {
  AudioSource& s = Source(true);
  // The frames that follow must not reach the destroyed source through the system's list.
  Destroy(s.gameObject);
  rt.RunFrames(3);
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
