/*
 * Drives the loading screen from the scene loader's events: a start shows it, progress fills the
 * bar and the percentage, and completion hides it. The handlers are attached on enable and
 * detached on disable, so the two lists must match. The cycling line is a coroutine that Show
 * starts and Hide stops.
 */
#include "bridge/load_screen_ui.h"

#include "bridge/addressable_scene_loader.h"
#include "engine/format/format.h"

void LoadScreenUI::OnEnable() {
  AddressableSceneLoader::OnLoadStarted().Add<&LoadScreenUI::OnLoadStarted>(this);
  AddressableSceneLoader::OnLoadProgressChagned().Add<&LoadScreenUI::OnLoadProgress>(this);
  AddressableSceneLoader::OnLoadCompleted().Add<&LoadScreenUI::OnLoadCompleted>(this);
}

void LoadScreenUI::OnDisable() {
  AddressableSceneLoader::OnLoadStarted().Remove<&LoadScreenUI::OnLoadStarted>(this);
  AddressableSceneLoader::OnLoadProgressChagned().Remove<&LoadScreenUI::OnLoadProgress>(this);
  AddressableSceneLoader::OnLoadCompleted().Remove<&LoadScreenUI::OnLoadCompleted>(this);
}

void LoadScreenUI::Show() {
  content->SetActive(true);
  // A second load while showing keeps one cycle.
  StopAllCoroutines();
  StartCoroutine(TextCycle());
}

void LoadScreenUI::Hide() {
  content->SetActive(false);
  StopAllCoroutines();
}

void LoadScreenUI::OnLoadStarted(const std::string& /*gameId*/) { Show(); }

void LoadScreenUI::OnLoadProgress(float progress) {
  progressBar->SetFillAmount(progress);
  // The bar takes the raw fraction and the text the percentage: 0.5 is formatted as 50.
  engine::FormatInto(progressText->MutableText(), progressTextFormat, progress * 100);
}

void LoadScreenUI::OnLoadCompleted() { Hide(); }

engine::Routine LoadScreenUI::TextCycle() {
  for (;;) {
    for (size_t i = 0; i < loadingTexts.size(); ++i) {
      loadingText->SetText(loadingTexts[i]);
      co_await engine::WaitForSeconds(0.25f);
    }
    // Yields even when there are no texts; without this wait an empty list would spin here forever
    // within one frame.
    co_await engine::NextFrame();
  }
}
