#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/path/bezier_path.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_animator_controller.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// A creature of the track that runs along its own path when the runner comes near, and drops when the runner
// reaches it.
class DINO_ObstacleMovingController : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Ref<engine::BezierPath> movePath;
  engine::Ref<engine::Transform> moveTransform;
  engine::Ref<DINO_AnimatorController> characterAnimator;
  engine::Ref<DINO_Trigger> startMovingTrigger;
  engine::Ref<DINO_Trigger> deathTrigger;
  // The path's length, taken when the creature is laid out.
  float lenght = 0;
  float speed = 5;
  float distanceFromFirstPointToTrigger = 0;
  bool isEnabled = false;

  void Init() override;
  void Reuse() override;
  void OnEnable() override;

 private:
  void StartTouched(engine::Collider&);
  void DeathTouched(engine::Collider&);
  engine::Routine StartPath();
  engine::Vector3 defaultLocalPosition;
  engine::Quaternion defaultLocalRotation;
  engine::Coroutine run;
};
