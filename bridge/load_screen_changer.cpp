/*
 * Gives the load screen the starting game's picture, listening for load starts only while enabled.
 */
#include "bridge/load_screen_changer.h"

#include "bridge/addressable_scene_loader.h"

void LoadScreenChanger::OnEnable() {
  AddressableSceneLoader::OnLoadStarted().Add<&LoadScreenChanger::OnLoadStarted>(this);
}

void LoadScreenChanger::OnDisable() {
  // The event outlives this component and holds its pointer, so each Add needs this matching
  // Remove.
  AddressableSceneLoader::OnLoadStarted().Remove<&LoadScreenChanger::OnLoadStarted>(this);
}

void LoadScreenChanger::OnLoadStarted(const std::string& gameId) {
  if (!loadScreenContainer) throw engine::NullReference();
  loadScreen->sprite = loadScreenContainer->Get(gameId);
}
