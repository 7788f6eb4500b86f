#pragma once
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

// Plays the arena through drags on the on-screen joystick only (the hero fires by itself), from what the screen
// shows: the hero and the enemies and hazards in view. It keeps away from the enemies nearest to it, and after
// standStillAfter seconds of play lets go of the stick, so the hero is overrun and the match ends.
class ArenaAutoplay : public engine::MonoBehaviour {
 public:
  // Real seconds from its first input to letting go; below 0 it never lets go.
  float standStillAfter = 120;
  // Real seconds it looks at the hint before it touches the stick.
  float thinkTime = 0.3f;

  bool Touched() const { return pressedAt_ >= 0; }
  bool StandingStill() const { return letGo_; }

  void Update() override;

 private:
  bool Resolve();
  // Where to go: away from the enemies in view (the nearest count most) and from the hazards close by.
  engine::Vector2 KiteDirection();
  bool InView(const engine::Vector3& world) const;

  engine::Ref<engine::Transform> hero_;
  engine::Ref<engine::Transform> arena_;
  engine::Ref<engine::RectTransform> stick_;
  engine::Ref<engine::GameObject> hint_;
  engine::Ref<engine::Camera> camera_;
  std::vector<engine::Ref<engine::Transform>> hazards_;
  double seenAt_ = -1;
  double pressedAt_ = -1;
  bool letGo_ = false;
  engine::Vector2 heading_{0, 1};
};

// Adds the autoplay to a freshly loaded arena scene (nothing for Off; the power needs no play of its own).
void AttachArenaShooterAutoplay(engine::Scene& scene, AutoplayMode mode);
