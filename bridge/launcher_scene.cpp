/*
 * Builds the launcher's bridge objects on each load, but the loading root only when none is alive.
 * The root carries the scene loader, the load screen and the components that drive it, and moves
 * to the scene that survives loads, where the next launcher load looks for it by name.
 */
#include "bridge/launcher_scene.h"

#include "bridge/addressable_scene_loader.h"
#include "bridge/bridge_objects.h"
#include "bridge/installed_tables.h"
#include "bridge/load_screen_changer.h"
#include "bridge/load_screen_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// Creation and search share this name; if they differed, each launcher load would add another
// root.
constexpr const char* kLoadingRoot = "SceneLoading";

bool LoadingRootExists() {
  // A destroyed root may still be listed, so only a living one counts.
  for (const auto& obj : engine::Rt().scenes.DontDestroyScene().Objects())
    if (obj->IsAlive() && obj->name == kLoadingRoot) return true;
  return false;
}

void BuildLoadingRoot(engine::Scene& scene) {
  engine::GameObject& root = engine::GameObject::Create(scene, kLoadingRoot);
  root.AddComponent<AddressableSceneLoader>();

  engine::GameObject& content = engine::GameObject::Create(scene, "LoadScreen");
  content.transform.SetParent(&root.transform);
  content.AddComponent<engine::Canvas>().sortingOrder = 100;
  auto& picture = content.AddComponent<engine::Image>();

  // Children hang under the content object, so switching that off hides them along with the
  // picture.
  auto child = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& obj = engine::GameObject::Create(scene, name);
    obj.transform.SetParent(&content.transform);
    return obj;
  };
  auto& bar = child("ProgressBar").AddComponent<engine::Image>();
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  // Progress shows as the filled share of the width, so 0.25 covers a quarter; the bar starts
  // empty.
  bar.SetFillAmount(0);
  auto& percent = child("ProgressText").AddComponent<engine::Text>();
  auto& loading = child("LoadingText").AddComponent<engine::Text>();

  auto& changer = root.AddComponent<LoadScreenChanger>();
  // The root is built once and keeps the table installed at this moment; a later InstallGames does
  // not reach it.
  changer.loadScreenContainer = InstalledLoadScreens();
  changer.loadScreen = picture;

  auto& ui = root.AddComponent<LoadScreenUI>();
  ui.content = content;
  ui.loadingText = loading;
  ui.loadingTexts = {"Loading", "Loading.", "Loading..", "Loading..."};
  ui.progressBar = bar;
  ui.progressText = percent;

  // Only the content is switched off. The root stays active, so its components can hear a load
  // start and show the screen.
  content.SetActive(false);
  engine::DontDestroyOnLoad(root);
}

}  // namespace

void BuildLauncherScene(engine::Scene& scene) {
  AddLauncherBridgeObjects(scene);
  // The launcher is loaded again whenever a game returns to it; the loading root is made once.
  if (!LoadingRootExists()) BuildLoadingRoot(scene);
}
