#pragma once
#include <array>

#include "bridge/game_catalog.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/text.h"

// Plays the soccer game through injected swipes and taps only, from what the screen shows: the ball, the posts,
// the keeper, the defenders and the targets where they stand, the panels and the labels. Its kicks come from the
// kick's design (how a swipe's lean and length make the kick, the pitch's gravity), not from the game's curves.
class SoccerAutoplay : public engine::MonoBehaviour {
 public:
  // At the goal past the players it sees (at a target when one shows), or far to the side.
  enum class Aim { Score, Miss };
  Aim aim = Aim::Score;
  // Scores this many goals, then misses (a challenge then ends at its second miss). Negative: keeps to `aim`.
  int goalsBeforeMissing = -1;
  // Knocks over the keeper or a defender standing in the way while the power counter shows uses left.
  bool usePower = false;
  // Real seconds it looks at a waiting ball (and the players moving about) before it acts.
  float thinkTime = 0.4f;
  // A swipe's frames: five samples after the press, too few to curl.
  int swipeFrames = 6;

  int kicks = 0;
  int goals = 0;
  int taps = 0;

  void Update() override;

 private:
  enum class Screen { Waiting, Tutorial, Countdown, Play, Over };
  struct Seen {
    engine::Transform* body = nullptr;
    engine::Vector3 first;
    engine::Vector3 at;
    engine::Vector3 velocity;
    float halfWidth = 0;
    float height = 0;
    bool upright = true;
  };

  bool Resolve();
  Screen WhatShows() const;
  bool BallWaits();
  int LabelNumber(const engine::Ref<engine::Text>& label) const;
  // The keeper and the defenders that show, with how they moved since the ball came back.
  void LookAtPlayers(bool firstLook, float sinceFirst);
  bool AnyoneFalling() const;
  bool TapSomeone();
  void Kick(Screen screen);
  // The kick that reaches `aimPoint` (goal-line point, ball-centre height): its lean and swipe length, and how
  // far it passes from the nearest player in its way (negative: it hits one). False when no kick reaches it.
  bool PlanKick(engine::Vector3 aimPoint, float& lean, float& length, float& clearance) const;
  void Swipe(float lean, float length);

  engine::Ref<engine::Transform> ball_, postLeft_, postRight_, keeper_, defenders_;
  std::array<engine::Ref<engine::GameObject>, 4> targets_;
  engine::Ref<engine::GameObject> tuto_, decount_, scorePanel_, end_, powerPanel_;
  engine::Ref<engine::Text> score_, powerCount_;
  std::array<Seen, 8> seen_{};
  int seenCount_ = 0;
  double waitingSince_ = -1;
  double swipedAt_ = -1;
  bool haveBall_ = false;
  engine::Vector3 lastBall_;
  int stillFrames_ = 0;
  bool kickPending_ = false;
  bool ballLeft_ = false;
  int scoreBefore_ = 0;
};

// Adds the autoplay to a freshly loaded soccer scene (nothing for Off). Play scores three goals and then misses
// twice, which ends a challenge; Power does the same and uses the removals at every chance.
void AttachSoccerAutoplay(engine::Scene& scene, AutoplayMode mode);
