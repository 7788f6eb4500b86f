#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "toolkit/coroutine_item.h"

// The runner's particles, floating texts, sounds and the look of its invincibility. The texts come from pools of
// floating texts (PoolManager), so showing one makes nothing.
class DINO_PlayerEffectController : public engine::MonoBehaviour {
 public:
  static constexpr const char* kPlayerDie = "playerDie";
  static constexpr const char* kPlayerDamage = "playerDamage";
  static constexpr const char* kInvObstacleDestruction = "InvObstacleDestruction";

  engine::Ref<engine::ParticleSystem> onDamageEffect;
  engine::Ref<engine::ParticleSystem> onHealEffect;
  engine::Ref<engine::ParticleSystem> onInvEffect;
  // Scaled up during a pickup's invincibility.
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Transform> invEffectObj;
  float scaleStrenght = 1.3f;
  float scaleDuraiton = 0.5f;
  engine::Ease sclaeCurve = engine::Ease::OutBack;
  // Pooled floating-text templates (PopUpTextUI).
  engine::Prefab scoreTextEffect;
  engine::Prefab HPTextEffect;
  engine::Ref<engine::Transform> spawmPoint;

  void Init();
  void PlayPlayerDie();
  void PLayPlayerDamage();
  void PLayInvDamage();
  void SetPlayHealEffect();
  // At `position`, or at the spawn point when it is null.
  void ShowScore(int score, engine::Transform* position);
  void EnableInvincibleEffect(float duration, bool useScale, bool useIninsiblaEffect);
  void DisableInvincibleEffect();
  void SetPlayDamageEffect(bool play);
  void SetPlayInvEffect(bool play);

  void OnDestroy() override;

 private:
  void ShowText(const engine::Prefab& text, engine::Vector3 at, int amount);
  engine::Tween scaleTween;
  CoroutineItem hideRoutine;
  std::string textBuffer;
};
