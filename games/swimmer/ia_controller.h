#pragma once
#include <cstdint>

#include "toolkit/mono_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

class FlyAction;
class ObstacleDetection;

// The ghost: steers through the gap of each pipe in turn and, on the pipe whose index is the target score, aims at
// the pipe's body and crashes, so it passes exactly the target's number of pipes.
class IAController : public MonoSingleton<IAController> {
 public:
  // Where the ghost is released when play starts.
  static constexpr float kStartX = -3.5f;

  engine::Ref<engine::GameObject> IAPlayer;
  engine::Ref<FlyAction> mIAFlyAction;
  engine::Ref<engine::Rigidbody2D> mIARigidbody;
  int32_t PipeIndex = 0;
  engine::Ref<engine::Transform> mCurrentTargetTransform;
  engine::Ref<ObstacleDetection> iaOD;
  engine::Ref<engine::Collider2D> iaCC2d;
  int32_t RequiredScore = 10;
  float delayPassPipeBeforeAction = 0;
  float DelayPassPipe = 0.3f;
  bool isDead = false;

  void Update() override;

  void EnableIAPlayer();
  void GetNextPipe();

 private:
  engine::Routine GetPipeAfterLittleTime();
  void Retarget();
  // The run ends without a crash: the backend hears of it, the host does not.
  void EndRun();
};
