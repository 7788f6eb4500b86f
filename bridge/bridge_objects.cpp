#include "bridge/bridge_objects.h"

#include "bridge/data_native_app.h"
#include "bridge/generic_game_controller.h"
#include "bridge/installed_tables.h"
#include "bridge/scene_controller.h"
#include "bridge/sdk_controller.h"
#include "bridge/vessa_message_manager.h"
#include "engine/core/game_object.h"

namespace {

BridgeObjects AddCommon(engine::Scene& scene, GenericGameController* controller) {
  auto& manager = engine::GameObject::Create(scene, "VessaMessageManager").AddComponent<VessaMessageManager>();
  manager.ggController = controller;
  auto& sdk = engine::GameObject::Create(scene, "SDKController").AddComponent<SDKController>();
  auto& sceneController = engine::GameObject::Create(scene, "SceneController").AddComponent<SceneController>();
  sceneController.gameContainer = InstalledSceneTable();
  return {manager, sdk, sceneController};
}

}  // namespace

BridgeObjects AddBridgeObjects(engine::Scene& scene, GenericGameController& controller) {
  // Before the backend client, so the intent's challenge id is there when the client builds its URLs.
  engine::GameObject::Create(scene, "DataNativeApp").AddComponent<DataNativeApp>();
  return AddCommon(scene, &controller);
}

BridgeObjects AddLauncherBridgeObjects(engine::Scene& scene) { return AddCommon(scene, nullptr); }
