/*
 * Builds pipeline assets as shared const objects and hands out the settings kept in the current
 * runtime's statics.
 */
#include "engine/render/render_pipeline.h"

#include "engine/core/runtime.h"

namespace engine {

RenderPipelineRef MakeRenderPipeline(std::string name) {
  return std::make_shared<const RenderPipelineAsset>(RenderPipelineAsset{std::move(name)});
}

RenderPipelineSettings& RenderPipelines() { return Rt().Statics<RenderPipelineSettings>(); }

}  // namespace engine
