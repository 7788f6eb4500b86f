#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "games/hoop/hoop_visual_settings.h"

// Swaps the ball, hoop and background looks between skins (developer keys 0 and 1).
class Hoop_VisualController : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::MeshRenderer> ballVisual;
  engine::Ref<engine::Transform> backgroundParent;
  engine::Ref<engine::MeshRenderer> circle, mesh;
  engine::Ref<engine::Image> hoopBG;
  std::shared_ptr<const Hoop_VisualSettings> VisualSettings;

  // False (and logged) when a list of the settings has no such skin.
  bool InitVisual(int index);
  void Update() override;
};
