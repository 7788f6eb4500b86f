#pragma once
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

// Plays the ape runner through injected eight-way swipes only (up to jump, down to slide), from what the screen
// shows: the ape, the ground, the hazards ahead, the tutorial's hint. It looks ahead by the ape's speed as it sees
// it on screen, and times its swipes from the design values of a jump.
class ApeRunnerAutoplay : public engine::MonoBehaviour {
 public:
  AutoplayMode mode = AutoplayMode::Play;
  // Stops swiping once the ape has run this far, and the next hazard ends the run: a match as the host plays it
  // lasts about a minute (1,000 units), however well the autoplay plays. Negative plays on.
  float stopAfterDistance = 1000;
  // Throws the beer as soon as the hint shows, before the host has chosen the play mode.
  bool throwAtOnce = false;
  // Real seconds a person takes to react to the hint.
  float reactionSeconds = 0.5f;

  void Update() override;

 private:
  enum class Kind { Ground, Jump, Slide, LianaH, Other };
  struct Seen {
    engine::Ref<engine::MeshRenderer> renderer;
    Kind kind;
    float lastX;
    float frameDx;
  };
  struct ChunkView {
    engine::Ref<engine::GameObject> chunk;
    std::vector<Seen> seen;
  };
  bool Resolve();
  ChunkView& ViewOf(engine::GameObject& chunk);
  void Swipe(bool up);
  // The takeoff distance before a hazard [x0, x1] of height h, approached at a relative speed.
  static float JumpDistance(float x0, float x1, float height, float relativeSpeed, bool& possible);

  engine::Ref<engine::Transform> ape_;
  engine::Ref<engine::Transform> chunks_;
  engine::Ref<engine::GameObject> hint_;
  std::vector<ChunkView> views_;
  float startX_ = 0;
  float lastX_ = 0;
  float lastY_ = 0;
  float apeDx_ = 0;
  bool haveLast_ = false;
  bool thrown_ = false;
  float hintSeenAt_ = -1;
  int framesSinceSwipe_ = 100;
};

// Adds the ape runner's autoplay to a loaded ape runner scene (nothing for AutoplayMode::Off).
void AttachApeRunnerAutoplay(engine::Scene& scene, AutoplayMode mode);
