#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

// A floating world-space text: once told its text it shakes, rises, shrinks a little, fades and destroys its own
// object (after fadeDelay + fadeTime). All motion is tweens in scaled time.
class DamageText : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> popUpText;
  float fadeTime = 0.5f;
  engine::Ease fadeEase = engine::Ease::OutCubic;
  float fadeDelay = 0.5f;
  engine::Vector3 moveOffset{0, 1, 0};
  float moveTime = 0.5f;
  engine::Ease moveEase = engine::Ease::OutCubic;
  float shakeDuration = 0.25f;
  float shakeStrength = 0.1f;

  // The longest of the shake, the move and the delayed fade.
  float Duration() const;
  void ShowText(std::string_view text);
  // The editor step: the own canvas group and the first label among the children. Awake fills what is still empty.
  void Validate();

  void Awake() override;
  void OnDestroy() override;
};
