/*
 * Declares a panel that listens to both score events and prints each number in its own label,
 * while the names are set directly by a caller.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The score panel: both scores and both names.
class QEXScoreUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> ScoreText;
  // The opponent's score, the counterpart of ScoreText.
  engine::Ref<engine::Text> enemie;
  engine::Ref<engine::Text> playerNickName;
  engine::Ref<engine::Text> enemyNickName;

  void Init();
  void SetNames(std::string_view playerName, std::string_view enemyName);
  void OnDestroy() override;

 private:
  void PlayerScoreChanged(int32_t score);
  void OpponentScoreChanged(int32_t score);
};
