#pragma once
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"
#include "toolkit/coroutine_item.h"

// Scenery that breaks when the runner runs into it: the whole look goes, the broken one plays its clip.
class DINO_Destructable : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Ref<engine::Transform> origin;
  engine::Ref<engine::Animator> destroyedVariant;
  engine::Ref<DINO_Trigger> interaction;
  engine::AnimationClipPtr destroyed;
  engine::AnimationClipPtr nonDestroyed;
  std::vector<engine::Ref<engine::ParticleSystem>> destrEff;
  bool isEnabled = false;

  void Init() override;
  void Reuse() override;

 private:
  void Touched(engine::Collider&);
  void PlayBroken();
  CoroutineItem breakRoutine;
};
