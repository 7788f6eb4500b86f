#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "toolkit/mono_singleton.h"

// The soccer screens: tutorial, countdown, the play labels, lives of both sides, names, comments and the end.
class SoccerUIController : public MonoSingleton<SoccerUIController> {
 public:
  engine::Ref<engine::Text> distText, scoreText, scoreGhostText, commentText, textTimer, textPlayerName,
      textEnemyName;
  std::vector<engine::Ref<engine::GameObject>> Lifes;
  std::vector<engine::Ref<engine::GameObject>> LifesGhost;
  engine::Ref<engine::GameObject> TutoPanel, DistPanel, ScorePanel, panelDecountTimer, referee, endPanel;

  // TUTO, with the tutorial panel.
  void SetReady();
  // DECOUNT and the countdown; in a challenge "start" goes out as it begins.
  void SetDecount();
  engine::Routine StartDecount();
  void LaunchGame();
  void ShowEndPanel();
  // Hides the last life icon and forgets it.
  void RemoveLife();
  void UpdateScore(int32_t score);
  // The distance, its integer part followed by "m".
  void UpdateDist(float dist);
  void ShowDist();
  void HideDist();
  void HideTuto();
  void SetNames(std::string_view playerName, std::string_view enemyName);
  // The opponent's score; on a miss one of its lives goes, and with the last its label shows its target.
  void UpdateScoreGhost(int32_t score, bool failed);
  // In a challenge, "ghostEnd".
  void SetEndGhost();
  void ClearAllPanel() {}
  void RenderComment(std::string_view comment);
};
