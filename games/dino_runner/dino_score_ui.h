#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// The score panel: both names, the player's score and the opponent's mirrored one, clamped to the challenge's
// target when clampEnemieScore is set.
class DINO_ScoreUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> enemieNameText;
  engine::Ref<engine::Text> playerScore;
  engine::Ref<engine::Text> enemieScore;
  bool clampEnemieScore = false;

  void Init();
  void SetNames(const std::string& playerName, const std::string& enemieName);

 private:
  void ScoreChanged(int value);
  void EnemieChanged(int value);
};

// Writes the number into the label, keeping its buffer.
void ShowNumber(engine::Text* label, int value);
