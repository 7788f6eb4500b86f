#pragma once
#include <cstdint>
#include <string>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

// Plays the jumper by tilting the device, and by tapping for shots, from what the screen shows: the player and
// the level's objects where they are drawn, the score and shot labels, the panels. It knows the design (the bounce
// a platform gives under the scene's gravity, the steering's speed at full tilt, the objects' sizes, how a tap's
// place aims a shot), never the game's state: the player's speed it reads from how the player moves.
class JumperAutoplay : public engine::MonoBehaviour {
 public:
  AutoplayMode mode = AutoplayMode::Play;
  // Once the score shown reaches this it steers where nothing lies below and falls out of the match, so a match
  // as the host plays it lasts about half a minute. Negative plays on.
  int32_t stopAtScore = 500;
  // Real seconds before a shot's enemy is aimed at again when the shot missed.
  double reaimSeconds = 1.0;

  int32_t shotsTapped = 0;

  void Update() override;

 private:
  enum class Kind { Landing, Fading, Enemy };
  struct Seen {
    const engine::GameObject* object;
    Kind kind;
    engine::Vector3 at;
    float halfWidth, halfHeight;
  };
  static bool Classify(const std::string& name, Seen& s);
  bool Resolve();
  int32_t LabelValue(const engine::Ref<engine::Text>& label, int32_t otherwise) const;
  // What of the level shows on screen this frame.
  void LookAtLevel();
  void TrackFlight(engine::Vector3 p, double now);
  // The player's speed as seen, fitted with the design's gravity over the frames since the last bounce.
  float VerticalSpeed() const;
  // Whether the flight from here, steering at full tilt toward targetX, keeps clear of every enemy on screen.
  bool PathIsSafe(engine::Vector3 from, float vy, float targetX, float landTime) const;
  void SteerToLanding(engine::Vector3 p, float vy);
  float ClearColumnX(engine::Vector3 p) const;
  void MaybeShoot(engine::Vector3 p);
  void Tilt(float desiredSpeed);

  engine::Ref<engine::Transform> player_;
  engine::Ref<engine::Transform> holder_;
  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::GameObject> parentGame_, panelTuto_, panelEnd_, panelPower_;
  engine::Ref<engine::Text> score_, shots_;
  // The player's height over the last frames, newest last.
  static constexpr int kHistory = 7;
  float heights_[kHistory] = {};
  double times_[kHistory] = {};
  int seen_ = 0;
  float lastStep_ = 0;
  static constexpr int kMaxSeen = 96;
  Seen level_[kMaxSeen] = {};
  int levelCount_ = 0;
  // The fading platform last bounced on goes soon after: it is not aimed at again.
  const engine::GameObject* usedFade_ = nullptr;
  engine::Ref<engine::GameObject> aimedAt_;
  double aimedSince_ = -1;
};

// Adds the autoplay to a freshly loaded jumper scene (nothing for Off).
void AttachJumperAutoplay(engine::Scene& scene, AutoplayMode mode);
