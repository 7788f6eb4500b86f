#pragma once
#include <string_view>

namespace SceneUtils {

// The name is a build-list scene (letter case ignored); false for an empty name.
bool DoesSceneExist(std::string_view name);

}  // namespace SceneUtils
