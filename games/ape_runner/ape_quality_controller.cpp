#include "games/ape_runner/ape_quality_controller.h"

namespace Vinebrook {

void ApeQualityController::Start() {
  engine::RenderPipelineSettings& settings = engine::RenderPipelines();
  defaultPipelineAsset = settings.quality;
  settings.quality = renderPipelineAsset;
  settings.graphics = renderPipelineAsset;
  applied = true;
}

void ApeQualityController::OnDestroy() {
  // A scene that ends before this started changed nothing to put back.
  if (!applied) return;
  engine::RenderPipelineSettings& settings = engine::RenderPipelines();
  settings.quality = defaultPipelineAsset;
  settings.graphics = defaultPipelineAsset;
}

}  // namespace Vinebrook
