#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "toolkit/swipe_direction.h"

// The scripted intro: the first touch starts the match for the host, the volcano erupts, the lava creeps up, the
// runner sets off onto the track, and then the run begins.
class DINO_TutorialController : public engine::MonoBehaviour {
 public:
  static constexpr const char* kVolcanoExplode = "VolcanoExplode";

  engine::Ref<engine::Transform> lava;
  engine::Ref<engine::Transform> lavaTargerPoint;
  float lavaMoveOffcet = 0;
  float lavaMoveDuraiont = 1;
  engine::Ease lavaMoveCurve = engine::Ease::OutQuad;
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> playerTargetPoint;
  float playerMoveOffcet = 0;
  float playerMoveDuraiont = 1;
  float playerReactionOffcet = 0;
  engine::Ease playerMoveCurve = engine::Ease::OutQuad;
  engine::Ref<engine::Transform> Vulkan;
  engine::Vector3 punchStrength{1.1f, 1.1f, 1.1f};
  float scaleDuraiton = 0.3f;
  engine::Ease scaleCurve = engine::Ease::OutQuad;
  engine::Ref<engine::ParticleSystem> eraptionParticle;
  float startGameOffcet = 0;

  void Init();

 private:
  void StartTutorScene();
  void StartFullInit();
  void MoveLava();
  void RunnerReacts();
  void RunnerSetsOff();
  void RunBegins();
  void HintSwiped(SwipeData swipe);
  engine::Tween volcanoTween;
};
