#pragma once
#include "engine/core/scene.h"

// The launcher, build-list scene 0: the message manager (no controller), the scene controller with the
// game-to-scene table and the backend client; and, once per process, a root that survives loads with the scene
// loader and the load screen.
void BuildLauncherScene(engine::Scene& scene);
