#pragma once
#include "bridge/game_catalog.h"
#include "engine/core/scene.h"
#include "games/swimmer/swimmer_autoplay.h"

// Adds the swimmer's autoplay to a loaded swimmer scene (nothing for AutoplayMode::Off).
void AttachSwimmerAutoplay(engine::Scene& scene, AutoplayMode mode);
