#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics3d/collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// A bone on the track, there only on chunks placed while a boss is up. Run through it and it flies into the
// boss's face for one point of damage.
class DINO_Bone : public engine::MonoBehaviour, public IReusable {
 public:
  static constexpr const char* kThrowBone = "throwBone";

  engine::Ref<DINO_Trigger> interacitonTrigger;
  float moveDuration = 0.5f;
  engine::Ease moveCurve = engine::Ease::InQuad;
  float scaleDuration = 0.3f;
  bool isEnabled = false;

  void Init() override;
  void Reuse() override;

 private:
  void Touched(engine::Collider&) { Interact(); }
  void BossDefeated() { Interact(); }
  void Interact();
  void Landed();
  engine::Ref<engine::Transform> defaultParrent;
  engine::Vector3 defaultLocalPosition;
  engine::Quaternion defaultLocalRotation;
  engine::Tween flight;
};
