#pragma once
#include "engine/core/component.h"
#include "engine/render/render_pipeline.h"

namespace Vinebrook {

// The scene's own rendering configuration, in force while the scene lives; the one before comes back at its end.
class ApeQualityController : public engine::MonoBehaviour {
 public:
  engine::RenderPipelineRef renderPipelineAsset;
  engine::RenderPipelineRef defaultPipelineAsset;

  void Start() override;
  void OnDestroy() override;

 private:
  bool applied = false;
};

}  // namespace Vinebrook
