/*
 * Holds the scene objects a theme change touches and the settings it takes the looks from; without
 * settings InitVisual does nothing.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "games/soccer/soccer_visual_settings.h"

// A developer switch between the two themes: the digit keys 0 and 1.
class Soccer_VisualController : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> netSprites;
  engine::Ref<engine::MeshRenderer> goal;
  engine::Ref<engine::MeshRenderer> field;
  // The children of this parent and the next are destroyed on a switch, so nothing else may live
  // there.
  engine::Ref<engine::Transform> soccerBallParent;
  engine::Ref<engine::Transform> tribunesParent;
  std::shared_ptr<const Soccer_VisualSettings> visualSettings;

  void InitVisual(int index);
  void Update() override;
};
