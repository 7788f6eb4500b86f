/*
 * Tests a name against the build list, where a negative index means that it is absent.
 */
#include "bridge/scene_utils.h"

#include "engine/core/runtime.h"

namespace SceneUtils {

bool DoesSceneExist(std::string_view name) {
  if (name.empty()) return false;
  return engine::Rt().scenes.BuildIndexOf(name) >= 0;
}

}  // namespace SceneUtils
