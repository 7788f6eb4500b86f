#pragma once
#include <array>
#include <cstdint>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

// Plays whack-a-dog through injected touches only, from what the screen shows: the tutorial images, the characters
// of the choice, the characters that show above the holes' lips (good ones by their look, bad ones by theirs) and
// the power icon. It taps a character a person's reaction time after it shows, several in one frame when needed.
class WhackAutoplay : public engine::MonoBehaviour {
 public:
  static constexpr int kHoles = 9;
  static constexpr int kObjectsPerHole = 10;

  AutoplayMode mode = AutoplayMode::Play;
  // The character picked in the choice, 0 to 4.
  int character = 0;
  // Stops tapping after this many good hits (the escapes then end the match); negative plays on.
  int32_t stopAfterHits = -1;
  // Seconds between a character showing and the tap on it.
  float reactionSeconds = 0.4f;

  int32_t GoodTaps() const { return goodTaps_; }
  int32_t BadTaps() const { return badTaps_; }

  void Update() override;

 private:
  enum class Phase { Tutorial, Choice, Play };
  struct Watched {
    engine::Ref<engine::GameObject> object;
    float rimTop = 0;
    bool good = false;
    bool shown = false;
    bool tapped = false;
    double shownAt = 0;
  };

  bool Resolve();
  // The middle of the part of a character that shows above its lip; false while too little shows.
  bool VisiblePoint(const engine::GameObject& object, float rimTop, engine::Vector2& world) const;
  void Tap(engine::Vector2 world);
  void TapScreen(engine::Vector2 pixels);
  void Choose(double now);
  void Play(double now);

  Phase phase_ = Phase::Tutorial;
  double pressedAt_ = 0;
  std::array<Watched, kHoles * kObjectsPerHole> watched_{};
  int watchedCount_ = 0;
  engine::Ref<engine::CanvasGroup> tutoImage_;
  engine::Ref<engine::Image> chooseImage_;
  engine::Ref<engine::GameObject> powerIcon_;
  // The frame each finger last tapped in: a tap takes two frames (press, lift).
  std::array<int64_t, engine::Input::kMaxFingers> fingerTappedAt_ = [] {
    std::array<int64_t, engine::Input::kMaxFingers> never{};
    never.fill(-10);
    return never;
  }();
  int32_t goodTaps_ = 0;
  int32_t badTaps_ = 0;
  bool powerTried_ = false;
};

// Adds whack-a-dog's autoplay to a loaded whack-a-dog scene (nothing for AutoplayMode::Off).
void AttachWhackAutoplay(engine::Scene& scene, AutoplayMode mode);
