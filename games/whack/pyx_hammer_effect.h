#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "toolkit/coroutine_item.h"

// A hole's hammer: shown over the hit object, it strikes in the chosen character's style, bursts its particles and
// goes again; floating texts show the points, the combo and a lost life.
class PYX_HammerEffect : public engine::MonoBehaviour {
 public:
  static constexpr const char* DAMAGE = "Damage";
  static constexpr const char* POWER_DAMAGE = "PowerDamage";
  static constexpr const char* HIT = "Hit";

  engine::Ref<engine::Transform> hammer;
  engine::Ref<engine::ParticleSystem> bonkParticle;
  engine::Ref<engine::Animator> hammerAnimator;
  // By object index (0 to 9).
  std::vector<engine::Ref<engine::Transform>> hammerPositions;
  std::vector<engine::Ref<engine::Transform>> bonkParticlePositions;
  std::vector<engine::Ref<engine::Transform>> effectPositions;
  // Animation sets by character (0 to 4).
  std::vector<engine::AnimatorControllerPtr> animators;
  engine::Prefab loseHP;
  engine::Prefab gainScore;
  engine::Prefab comboTextEffect;
  float hammerAnimLength = 0.5f;
  CoroutineItem turnOffHammerRoutine;

  void Init(int characterIndex);
  void PlayHitAnimation(int index) { PlayAnimation(HIT, index); }
  void PlayDamageAnimation(int index) { PlayAnimation(DAMAGE, index); }
  void PlayPowerAnimation(int index) { PlayAnimation(POWER_DAMAGE, index); }
  void PlayAnimation(const char* trigger, int index);
  void ApplyScoreTextEffect(int index, int32_t points);
  void ApplyDagameTextEffect(int index);

 private:
  static engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& points, int index);
  void HideHammer();
};
