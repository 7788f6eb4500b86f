#pragma once
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

class SceneController;
class SDKController;
class VessaMessageManager;

struct BridgeObjects {
  VessaMessageManager& messageManager;
  SDKController& sdk;
  SceneController& sceneController;
};

// Builds a game scene with what every game scene needs of the bridge, each on its own object: the launch-intent
// reader, the message manager, the backend client and the scene controller with the game-to-scene table (so
// "launch" and "retry" work from inside every game). The game's builder runs after them; the message manager then
// drives the controller the builder made (none for a scene without one). InstallGames wraps every game's builder
// in it, so a game never adds these itself.
void BuildWithBridgeObjects(engine::Scene& scene, const engine::SceneBuilder& buildGame);

// The launcher's set: as above without the launch-intent reader and with no controller.
BridgeObjects AddLauncherBridgeObjects(engine::Scene& scene);
