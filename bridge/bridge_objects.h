#pragma once
#include "engine/core/scene.h"

class GenericGameController;
class SceneController;
class SDKController;
class VessaMessageManager;

struct BridgeObjects {
  VessaMessageManager& messageManager;
  SDKController& sdk;
  SceneController& sceneController;
};

// Adds what a game scene needs of the bridge, each on its own object: the launch-intent reader, the message
// manager with its controller set to the game's, the backend client, and the scene controller with the
// game-to-scene table (so "launch" works from inside a game). A game's scene builder calls it once, after making
// its controller:
//
//   auto& controller = GameObject::Create(scene, "GameController").AddComponent<MyController>();
//   BridgeObjects bridge = AddBridgeObjects(scene, controller);
//   bridge.sdk.inProd = false;  // scene values, if the game sets any
//
// Games send their events with VessaMessageManager::SendMessageToRN("gameReady").
BridgeObjects AddBridgeObjects(engine::Scene& scene, GenericGameController& controller);

// The launcher's set: as above without the launch-intent reader and with no controller.
BridgeObjects AddLauncherBridgeObjects(engine::Scene& scene);
