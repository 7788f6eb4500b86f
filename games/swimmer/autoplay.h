#pragma once
#include <cstdint>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

// Plays the swimmer through injected taps only, from what the screen shows: the swimmer, the pipes' bodies, the
// panels, the score label and the power icon.
class SwimmerAutoplay : public engine::MonoBehaviour {
 public:
  AutoplayMode mode = AutoplayMode::Play;
  // Stops tapping once the score label shows this many pipes; negative plays on.
  int32_t stopAfterPipes = -1;
  // Seconds a person takes to react to the press-to-play screen.
  float reactionSeconds = 0.3f;

  void Update() override;

 private:
  struct Gap {
    float low, high;
    bool found;
  };
  bool Resolve();
  Gap NextGap(float swimmerX) const;
  int32_t ShownScore() const;
  bool ShieldLooksReady() const;
  void Tap();

  engine::Ref<engine::Transform> swimmer_;
  engine::Ref<engine::Transform> pipes_;
  engine::Ref<engine::Transform> canvas_;
  engine::Ref<engine::GameObject> panelStart_;
  engine::Ref<engine::GameObject> panelGameOver_;
  engine::Ref<engine::GameObject> panelPower_;
  engine::Ref<engine::Text> scoreLabel_;
  float previousY_ = 0;
  bool havePrevious_ = false;
  float pressToPlaySeen_ = -1;
  int framesSinceTap_ = 100;
};

// Adds the swimmer's autoplay to a loaded swimmer scene (nothing for AutoplayMode::Off).
void AttachSwimmerAutoplay(engine::Scene& scene, AutoplayMode mode);
