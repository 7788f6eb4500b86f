#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "games/hoop/hoop_pay_table.h"

class PopupScipt;
enum class EnumComboStep;

// One ball's streak: baskets in a row climb five combo levels, and each basket pays by the level and the phase.
class ComboScript : public engine::MonoBehaviour {
 public:
  EnumCombo cCombo = EnumCombo::LEVEL_0;
  int32_t cSerie = 0;
  engine::Ref<PopupScipt> popScript;
  engine::Ref<engine::ParticleSystem> psScore;
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::GameObject> gTrail;

  // The one entry for live play.
  void GetScore(bool isFail, bool isIA, bool powered);
  int32_t CheckUpdateCombo(bool powered);
  int32_t GetLevel0(EnumComboStep step, bool showScore, bool powered);
  int32_t GetLevel1(EnumComboStep step, bool showScore, bool powered);
  int32_t GetLevel2(EnumComboStep step, bool showScore, bool powered);
  int32_t GetLevel3(EnumComboStep step, bool showScore, bool powered);
  int32_t GetLevel4(EnumComboStep step, bool showScore, bool powered);
  int32_t ScoreByComboNormal(bool showScore, bool powered);
  int32_t ScoreByComboSpeed(bool showScore, bool powered);
  // Silent scoring for the opponent's catch-up.
  int32_t GetScoreByCSerie(bool fail);
  int32_t SetComboAndGetScore();
  EnumCombo CheckIfNextIsCombo() const { return NextComboLevel(cSerie, cCombo); }
  bool IsInCombo() const { return cCombo != EnumCombo::LEVEL_0; }
  void AddSerie() { ++cSerie; }

 private:
  bool IsIA() const;
  int32_t LevelUp(EnumCombo level, EnumComboStep step, bool showScore, bool powered);
  int32_t AtLevel(bool speed, bool showScore, bool powered);
  void Recolour(EnumCombo level);
  void PlayScoreParticle();
};
