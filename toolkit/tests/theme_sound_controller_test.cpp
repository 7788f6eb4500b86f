/*
 * Runs a music singleton with three of its four sources set and follows the theme from its
 * automatic start through pitch changes and StopAll. The sources are assigned before the first
 * tick because Start copies two of them into the list that StopAll uses.
 */
#include "toolkit/theme_sound_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

// Passes itself as the template argument, so Instance() returns a Music.
class Music : public ThemeSoundController<Music> {};

AudioSource& Source(GameObject& obj, bool loop) {
  auto& source = obj.AddComponent<AudioSource>();
  source.clip = AudioClip::Create("clip", loop ? 60.0f : 1.0f);
  source.loop = loop;
  // Playback can then only come from the controller.
  source.playOnAwake = false;
  return source;
}

TEST(ThemeSoundController, ThemePlaysFromTheStartAndStopAllLeavesTheOneShotsAlone) {
  Runtime rt;
  GameObject& obj = GameObject::Create("Music");
  auto& music = obj.AddComponent<Music>();
  AudioSource& theme = Source(GameObject::Create("Theme"), true);
  AudioSource& thrust = Source(GameObject::Create("Thrust"), true);
  AudioSource& over = Source(GameObject::Create("GameOver"), true);
  music.MainTheme = &theme;
  music.Thrust = &thrust;
  music.GameOver = &over;  // Bonus stays empty: playing it does nothing.
  rt.Tick();
  EXPECT_TRUE(theme.IsPlaying());
  EXPECT_EQ(Music::Instance(), &music);

  Music::Instance()->PlayThrust();
  Music::Instance()->PlayGameOver();
  Music::Instance()->PlayBonus();
  Music::Instance()->SpeedUpSound();
  EXPECT_FLOAT_EQ(theme.Pitch(), 1.05f);
  Music::Instance()->StopAll();
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_FALSE(thrust.IsPlaying());
  // GameOver is not in the stop list, so it plays on.
  EXPECT_TRUE(over.IsPlaying());
  Music::Instance()->SpeedDownSound();
  EXPECT_FLOAT_EQ(theme.Pitch(), 1);
}

}  // namespace
