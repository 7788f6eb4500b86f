#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The match screen: both distances in metres, both names, the shield icon, the warning sign for a monkey on its
// way, and a restart button after the death when the scene asks for one.
class Plov_MainUI : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> playerScoreText;
  engine::Ref<engine::Text> enemiesScoreText;
  engine::Ref<engine::Text> playerName;
  engine::Ref<engine::Text> enemyName;
  engine::Ref<engine::GameObject> warning;
  engine::Ref<engine::Button> buttonRestart;
  engine::Ref<engine::Image> shieldImage;
  engine::SpriteRef shieldNormal;
  engine::SpriteRef shieldActive;
  // Seconds of one fade of the blinking icon.
  float shieldInterval = 0.25f;
  bool needRestart = false;
  engine::Color colorNormalShield = engine::Color::white();
  engine::Tween shieldBlink;

  void Init();
  void GetScorePlayer();
  void UpdateScoreText(int score);
  // The opponent's distance, never below 0 nor above the challenge's target.
  void UpdateEnemyScore(int score);
  void EnabledRestart();
  void SetNames(std::string_view player, std::string_view enemy);
  void ActiveShield();
  void DeactiveShield();
  void SetStateToWarning(bool state);

  // What the opponent's text shows for a score against a target: the score within [0, target], and 0 when the
  // target itself is below 0 (no challenge, or one whose target was no number).
  static int ShownEnemyScore(int score, int target);

 private:
  static void ShowMetres(engine::Text* label, int value);
  void Restart();
};
