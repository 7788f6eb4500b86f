/*
 * Declares a single shared speech bubble: the canvas gives its place in the scene, the content is
 * what gets switched and scaled, and the text carries the message.
 */
#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/text.h"
#include "toolkit/mono_singleton.h"

// The teacher's speech bubble.
class ApeTutorialDialogController : public MonoSingleton<ApeTutorialDialogController> {
 public:
  engine::Ref<engine::Transform> canvas;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> messageText;

  void Start() override;
  void ShowMessage(engine::Vector3 position, const std::string& message);
  void HideMessage();
};
