#pragma once
#include <array>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

// Plays the dino runner as a person: one touch on the touch-to-start prompt, then sideways swipes only, from what
// the screen shows (the runner, the things on the lanes ahead within the camera's view, the health icons, the
// boss panel). It dodges harm and steers for hearts, clay and invincibility, and for bones while a boss is up.
class DinoRunnerAutoplay : public engine::MonoBehaviour {
 public:
  AutoplayMode mode = AutoplayMode::Play;
  // Real seconds after its touch from which it swipes no more (and so takes no bones); negative plays on.
  float stopAfterSeconds = -1;
  // A person's delay before touching the prompt.
  float reactionSeconds = 0.3f;
  // How long a swipe takes, and the pause a hand needs before the next one.
  float swipeSeconds = 0.1f;
  float swipePauseSeconds = 0.05f;
  // How often it looks again at the lanes ahead.
  float lookSeconds = 0.03f;

  void Update() override;

 private:
  struct Goodie {
    int lane;
    float dz;
    float value;
  };
  bool Resolve();
  bool Seen(engine::Vector3 world) const;
  int ShownHealth() const;
  bool BossUp() const;
  void Look(const engine::GameObject& obj, engine::Vector3 runner);
  void Scan(engine::Vector3 runner);
  int ChooseLane(float speed) const;
  void Swipe(int step);

  engine::Ref<engine::Transform> runner_;
  // The track's chunks, found once (they live as long as the scene).
  std::vector<engine::Ref<engine::Transform>> chunks_;
  engine::Ref<engine::GameObject> touchPrompt_;
  engine::Ref<engine::Transform> hpPanel_;
  engine::Ref<engine::Transform> bossPanel_;
  engine::Ref<engine::GameObject> powerIcon_;
  engine::Ref<engine::Camera> camera_;
  float promptSeenAt_ = -1;
  float touchedAt_ = -1;
  float busyUntil_ = 0;
  float lookedAt_ = -1;
  int lane_ = -1;
  float previousZ_ = 0;
  float previousTime_ = -1;
  float speed_ = 0;
  bool bossUp_ = false;
  bool powered_ = false;
  int health_ = 0;
  std::array<float, 3> harm_{};
  std::array<float, 3> value_{};
  std::array<Goodie, 96> goodies_{};
  int goodieCount_ = 0;
};

// Adds the dino runner's autoplay to a loaded dino scene (nothing for AutoplayMode::Off).
void AttachDinoRunnerAutoplay(engine::Scene& scene, AutoplayMode mode);
