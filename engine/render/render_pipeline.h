#pragma once
#include <memory>
#include <string>

namespace engine {

// A rendering configuration. Nothing is drawn here; a scene swaps in its own and puts the previous one back when
// it ends, and tests read which one is in force.
struct RenderPipelineAsset {
  std::string name;
};
using RenderPipelineRef = std::shared_ptr<const RenderPipelineAsset>;

RenderPipelineRef MakeRenderPipeline(std::string name);

// The configurations in force for the process: the quality level's and the graphics settings'. Both empty (the
// built-in default) until a scene sets them.
struct RenderPipelineSettings {
  RenderPipelineRef quality;
  RenderPipelineRef graphics;
};
RenderPipelineSettings& RenderPipelines();

}  // namespace engine
