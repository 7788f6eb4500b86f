#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace Vinebrook {

// Makes an item bob up and down and spin.
class ApeCollectableLevitation : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> rotateObject;
  // Euler degrees turned per frame.
  engine::Vector3 rotateSpeed{0, 1, 0};
  float flyHight = 0.25f;
  float flyDuration = 0.5f;
  engine::Ease flyEase = engine::Ease::InOutSine;
  engine::Sequence sequence;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace Vinebrook
