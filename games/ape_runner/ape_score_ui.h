#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "toolkit/base_canvas_group.h"

namespace Vinebrook {

// The player's score panel; hidden during the tutorial, it fades in when the run starts.
class ApeScoreUI : public BaseCanvasGroup {
 public:
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Text> scoreText;

  void Start() override;
  virtual void OnFinalScoreChanged();

 protected:
  void ShowNumber(int value);
};

}  // namespace Vinebrook
