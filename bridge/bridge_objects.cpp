/*
 * Puts the bridge's objects into a scene and ties the message manager to the match controller. A
 * game scene gets the intent reader, the common set, the game's own objects and last the link to
 * the controller found among them; the launcher gets the common set alone.
 */
#include "bridge/bridge_objects.h"

#include "bridge/data_native_app.h"
#include "bridge/generic_game_controller.h"
#include "bridge/installed_tables.h"
#include "bridge/scene_controller.h"
#include "bridge/sdk_controller.h"
#include "bridge/vessa_message_manager.h"
#include "engine/core/game_object.h"

namespace {

BridgeObjects AddCommon(engine::Scene& scene) {
  auto& manager = engine::GameObject::Create(scene, "VessaMessageManager").AddComponent<VessaMessageManager>();
  auto& sdk = engine::GameObject::Create(scene, "SDKController").AddComponent<SDKController>();
  auto& sceneController = engine::GameObject::Create(scene, "SceneController").AddComponent<SceneController>();
  sceneController.gameContainer = InstalledSceneTable();
  return {manager, sdk, sceneController};
}

GenericGameController* FindController(const engine::Scene& scene) {
  // The first controller in object order wins, so a scene should hold one at most.
  for (const auto& obj : scene.Objects())
    if (auto* controller = obj->GetComponent<GenericGameController>()) return controller;
  return nullptr;
}

}  // namespace

void BuildWithBridgeObjects(engine::Scene& scene, const engine::SceneBuilder& buildGame) {
  // Before the backend client, so the intent's challenge id is there when the client builds its URLs.
  engine::GameObject::Create(scene, "DataNativeApp").AddComponent<DataNativeApp>();
  BridgeObjects bridge = AddCommon(scene);
  if (buildGame) buildGame(scene);
  // The search has to follow the builder, which creates the controller; run earlier, it would find
  // none.
  bridge.messageManager.ggController = FindController(scene);
}

BridgeObjects AddLauncherBridgeObjects(engine::Scene& scene) { return AddCommon(scene); }
