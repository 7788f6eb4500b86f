/*
 * Turns the list of games into the build list, the catalog's offers and the two data tables in one
 * pass, then keeps the games and tables in the runtime's statics. The lookups, and the scenes
 * built later, read that stored state.
 */
#include "bridge/game_catalog.h"

#include <memory>

#include "bridge/bridge_objects.h"
#include "bridge/generic_game_controller.h"
#include "bridge/installed_tables.h"
#include "bridge/launcher_scene.h"
#include "bridge/vessa_message_manager.h"
#include "engine/core/content_catalog.h"

namespace {

struct Catalog {
  std::vector<GameEntry> games;
  // Empty tables instead of null, so a scene built before InstallGames still gets a table to
  // search.
  SceneGameContainerRef scenes = std::make_shared<const SceneGameContainer>();
  LoadScreenContainerRef loadScreens = std::make_shared<const LoadScreenContainer>();
};

Catalog& Installed() { return engine::Rt().Statics<Catalog>(); }

}  // namespace

void InstallGames(engine::Runtime& rt, std::vector<GameEntry> games) {
  auto scenes = std::make_shared<SceneGameContainer>();
  auto loadScreens = std::make_shared<LoadScreenContainer>();
  std::vector<engine::BuildListEntry> buildList{{"Launcher", BuildLauncherScene}};
  auto& catalog = rt.System<engine::ContentCatalog>();
  for (GameEntry& game : games) {
    // The wrapped builder replaces the entry's own, so the build list, the catalog and
    // InstalledGames agree. Passing an already installed entry in again would wrap it twice and
    // add the bridge's objects twice.
    game.build = [buildGame = std::move(game.build)](engine::Scene& scene) { BuildWithBridgeObjects(scene, buildGame); };
    buildList.push_back({game.sceneName, game.build});
    catalog.Offer(game.id, game.build);
    // Both tables' rows share this one GameData.
    auto data = std::make_shared<const GameData>(GameData{game.id});
    scenes->data.push_back({data, game.sceneName});
    loadScreens->data.push_back({data, engine::MakeSprite(game.id + "_load_screen", 1080, 1920)});
  }
  rt.scenes.SetBuildList(std::move(buildList));
  Catalog& state = rt.Statics<Catalog>();
  // Pointers from FindInstalledGame point into the stored vector, so they do not outlive another
  // install.
  state.games = std::move(games);
  state.scenes = std::move(scenes);
  state.loadScreens = std::move(loadScreens);
  InstallHostMessageHandler(rt);
}

const std::vector<GameEntry>& InstalledGames() { return Installed().games; }

const GameEntry* FindInstalledGame(std::string_view id) {
  // With duplicate ids the earlier entry is found.
  for (const GameEntry& game : Installed().games)
    if (game.id == id) return &game;
  return nullptr;
}

bool MatchOver(const GameEntry& game) {
  if (game.matchOver) return game.matchOver();
  GenericGameController* controller = GenericGameController::Instance();
  return controller && controller->gameState == GameState::GAMEOVER;
}

bool EndTextSent() {
  GenericGameController* controller = GenericGameController::Instance();
  return controller && controller->EndSent();
}

SceneGameContainerRef InstalledSceneTable() { return Installed().scenes; }

LoadScreenContainerRef InstalledLoadScreens() { return Installed().loadScreens; }
