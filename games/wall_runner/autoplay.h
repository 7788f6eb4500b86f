#pragma once
#include <cstdint>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

// Plays the wall-jump runner with taps only, from what the screen shows: the monkey, the hazards and pickups of
// the track ahead on both walls (and how fast each comes closer), the score label and the tap-to-play overlay. It
// leaps when something deadly comes at it on its wall and the other wall is clear where it would land.
class WallRunnerAutoplay : public engine::MonoBehaviour {
 public:
  // A person plays a while and then slips: by default the taps stop past this score.
  static constexpr int32_t kDefaultStopScore = 250;

  AutoplayMode mode = AutoplayMode::Play;
  // No more taps once the score label shows this much; negative plays on.
  int32_t stopAfterScore = kDefaultStopScore;
  // Seconds a person takes to react to the tap-to-play overlay.
  float reactionSeconds = 0.3f;

  void Update() override;

 private:
  enum class Kind { Deadly, Shield };
  // One thing on the track a person keeps an eye on.
  struct Watched {
    engine::Ref<engine::GameObject> object;
    Kind kind;
    float lastY = 0;      // height above the track when last seen
    float lastSeen = -1;  // real time of that look, -1: not in sight
  };
  struct Seen {
    float dy;       // height above the monkey
    float closing;  // how fast it comes closer, units per real second
    int wall;       // -1, 0 (between the walls), 1
    Kind kind;
  };

  bool Resolve();
  void FollowTrack();
  void Look();
  void See(Watched& w, float now, float py);
  int32_t ShownScore() const;
  bool WallIsClearForLanding(int wall, float leapSeconds) const;
  bool DangerAhead(int wall, float horizon) const;
  bool ShieldAhead(int wall) const;
  void Tap();

  engine::Ref<engine::Transform> player_;
  engine::Ref<engine::Transform> track_;
  engine::Ref<engine::GameObject> tapToPlay_;
  engine::Ref<engine::Text> scoreLabel_;
  // What each chunk shows, by chunk: a chunk off the track shows nothing.
  struct ChunkWatch {
    engine::Ref<engine::GameObject> chunk;
    size_t from, to;
  };
  std::vector<Watched> watched_;
  std::vector<ChunkWatch> chunks_;
  std::vector<Seen> seen_;
  float worldSpeed_ = 0;
  float lastTrackY_ = 0;
  bool trackSeen_ = false;
  float tapToPlaySeen_ = -1;
  bool started_ = false;
  int framesSinceTap_ = 100;
  // How long a leap takes in real seconds, as last seen.
  float leapSeconds_ = 0;
  float leapStartedAt_ = -1;
  int leapFrom_ = 0;
};

// Adds the wall-jump runner's autoplay to a loaded scene of the game (nothing for AutoplayMode::Off).
void AttachWallRunnerAutoplay(engine::Scene& scene, AutoplayMode mode);
