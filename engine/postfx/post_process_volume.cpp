/*
 * Reads the chromatic aberration intensity through Weighted, which applies the weight and the off
 * switches.
 */
#include "engine/postfx/post_process_volume.h"

namespace engine {

float PostProcessVolume::ChromaticAberrationWeight() const {
  return Weighted<ChromaticAberration>([](const ChromaticAberration& c) { return c.intensity.value; });
}

}  // namespace engine
