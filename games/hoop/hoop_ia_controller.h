#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/core/ref.h"
#include "games/hoop/hoop_shot_planner.h"

class Ball;

// The opponent's shooting state.
enum class HoopIA { WAITING_LAUNCHED = 0, WAITING_TO_PLAY = 1, READY = 2, LAUNCH = 3, LAUNCH_FAIL = 4, PAUSE = 5 };

// The opponent: plans its shots from the challenge's target score, plays them one at a time during the match, and
// books the ones it would have taken while the app was away.
class HoopIAController : public MonoSingleton<HoopIAController>, public HoopShotPlanner {
 public:
  HoopIAController();

  engine::Ref<engine::GameObject> IAPlayer;
  engine::Ref<Ball> IABall;
  HoopIA iaState = HoopIA::LAUNCH;
  HoopIA previousIaState = HoopIA::WAITING_LAUNCHED;
  float tWaiting = 0;
  float tTargetWaiting = 0;
  int32_t shotDuringP1 = 0;
  int32_t shotDuringP2 = 0;
  std::vector<int32_t> checkTabs;

  void GenerateFromRequireScore();
  void RecalculateAfterPause(int32_t timeElapseDuringPause);
  void ActionCheckBallIsLaunch();
  void ActionDuringHoopNotMoving(int32_t timeBeforePause, int32_t timeElapseDuringPause);
  void ActionDuringHoopMoving(int32_t timeElapseDuringPause);

  void Update() override;

 private:
  void Shoot(bool basket);
  // Books planned shot k of a list silently: a basket pays, a miss (or a shot past the end) ends the streak.
  void Book(const std::vector<ClassCombo>& list, int32_t k);
};
