#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

// Raises and lowers the side borders of the track settings.
class DINO_BorderMover : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> borders;
  float moveUpDuraiton = 1;
  float moveDownDuration = 1;
  engine::Ref<engine::Transform> upPoint;
  engine::Ref<engine::Transform> downPoint;
  engine::Ease moveCurve = engine::Ease::OutQuad;

  void Init();
  // -1 and indices outside the list are ignored.
  void ShowBorder(int index);
  void HideBorder(int index);

  void OnDestroy() override;

 private:
  void MoveBorder(int index, engine::Transform* point, float duration);
  std::vector<engine::Tween> tween;
};
