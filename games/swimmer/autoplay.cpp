#include "games/swimmer/autoplay.h"

#include "engine/core/game_object.h"

void AttachSwimmerAutoplay(engine::Scene& scene, AutoplayMode mode) {
  if (mode == AutoplayMode::Off) return;
  engine::GameObject::Create(scene, "SwimmerAutoplay").AddComponent<SwimmerAutoplay>().mode = mode;
}
