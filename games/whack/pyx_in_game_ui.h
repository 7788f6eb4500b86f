/*
 * Declares a display that others drive: values come in through setters, and nothing here reads the
 * game. Init sets both scores to zero, and the power icon's calls are meant to follow one another
 * as available, activate, deactivate.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/curve/animation_curve.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The in-game display: both names and scores, the life icons, the chosen character's icon and the power icon.
class PYX_InGameUI : public engine::MonoBehaviour {
 public:
  static constexpr const char* ACTIVATE = "Activate";

  engine::Ref<engine::Text> playerScoreText;
  engine::Ref<engine::Text> enemieScoreText;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> enemieNameText;
  // Order matters: the icons at the end go first as lives are lost.
  std::vector<engine::Ref<engine::Transform>> hps;
  // By character.
  std::vector<engine::SpriteRef> characterIconSprites;
  engine::Ref<engine::Image> characterImage;
  // Seconds the character icon takes to fade in.
  float fadeDuraiton = 1;
  engine::Ref<engine::Animator> powerupAnimatopr;
  // The image that fades out; its object also stands in as the power icon when no animator is set.
  engine::Ref<engine::Image> powerupImage;
  // Easing of the power icon's fade-out.
  engine::AnimationCurve disableCurve;

  void Init();
  void SetPlayerScore(std::string_view text);
  void SetEnemieScore(std::string_view text);
  void SetNames(std::string_view player, std::string_view enemy);
  // Icon j shows while j < count.
  void SetHP(int32_t count);
  void SetupIcon(int characterIndex);
  void ShowPowerUpAvaliable();
  void ActivatePowerup();
  void DeactivatePowerup(float seconds);

 private:
  engine::GameObject* PowerIcon() const;
  void HidePowerIcon();
};
