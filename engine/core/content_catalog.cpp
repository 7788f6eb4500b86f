/*
 * Runs scene loads and unloads as shared operations that advance in BeginFrame. The request
 * methods only queue an operation and return it; BeginFrame counts its frames down, passes a load
 * whose count is up to the scene manager, and settles the status that callers poll through their
 * handle. Unloads are worked off before loads. An operation leaves its queue once it is done, and
 * the caller's handle keeps the result readable.
 */
#include "engine/core/content_catalog.h"

#include <algorithm>

namespace engine {

ContentCatalog::Handle ContentCatalog::InitializeAsync() {
  auto op = std::make_shared<Operation>();
  op->status = Status::Running;
  op->isInit = true;
  op->framesLeft = op->framesTotal = 1;
  running_.push_back(op);
  return op;
}

ContentCatalog::Handle ContentCatalog::LoadSceneAsync(const std::string& key, LoadSceneMode mode) {
  auto op = std::make_shared<Operation>();
  op->status = Status::Running;
  op->key = key;
  op->mode = mode;
  // framesTotal divides the progress in BeginFrame, so it must not be 0; a loadFrames of 0 or less
  // counts as 1.
  op->framesLeft = op->framesTotal = std::max(1, loadFrames);
  running_.push_back(op);
  return op;
}

ContentCatalog::Handle ContentCatalog::UnloadSceneAsync(const Handle& loaded) {
  auto op = std::make_shared<Operation>();
  op->status = Status::Running;
  op->key = loaded ? loaded->key : "";
  op->framesLeft = op->framesTotal = 1;
  // Holding the load's handle here keeps it alive until the unload runs, even if the caller drops
  // its own.
  unloading_.emplace_back(op, loaded);
  return op;
}

void ContentCatalog::BeginFrame() {
  for (auto& [op, loaded] : unloading_) {
    if (--op->framesLeft > 0) continue;
    // A null handle, or a load still running or failed, ends Failed. If the scene has already
    // closed, the loop matches nothing and the unload still succeeds.
    if (loaded && loaded->status == Status::Succeeded) {
      for (Scene* s : rt_.scenes.LoadedScenes())
        if (s->Handle() == loaded->sceneHandle) rt_.scenes.UnloadScene(*s);
      loaded->released = true;
      op->status = Status::Succeeded;
    } else {
      op->status = Status::Failed;
      op->error = "nothing to unload";
    }
    op->progress = 1;
  }
  std::erase_if(unloading_, [](auto& p) { return p.first->IsDone(); });

  for (size_t i = 0; i < running_.size(); ++i) {
    Operation& op = *running_[i];
    if (op.framesLeft < 0) continue;  // handed to the scene manager
    --op.framesLeft;
    // With 6 frames the first step gives 1 - 5/6, about 0.17. The cap below matters only past 100
    // frames: with 200, one frame left would give 0.995.
    op.progress = 1.0f - static_cast<float>(op.framesLeft) / static_cast<float>(op.framesTotal);
    if (op.framesLeft > 0) {
      // Leave full progress for completion.
      op.progress = std::min(op.progress, 0.99f);
      continue;
    }
    op.progress = 1;
    if (op.isInit) {
      initialized_ = true;
      op.status = Status::Succeeded;
      continue;
    }
    auto it = scenes_.find(op.key);
    // The key is looked up when the countdown ends, not at the request, so content offered in the
    // meantime is found.
    if (it == scenes_.end() || failing_.count(op.key)) {
      op.status = Status::Failed;
      op.error = it == scenes_.end() ? "no content under the key " + op.key : "injected failure";
      continue;
    }
    rt_.scenes.LoadSceneFrom(op.key, it->second, op.mode);
    op.status = Status::Running;
    op.framesLeft = -1;  // done when the scene manager has applied the load
  }
  // Loads handed to the scene manager complete once the scene exists (the end of this frame), so they report
  // done in the next frame's BeginFrame.
  for (auto& h : running_) {
    if (h->framesLeft == -1 && h->status == Status::Running && !rt_.scenes.HasPendingLoads()) {
      for (Scene* s : rt_.scenes.LoadedScenes())
        if (s->Name() == h->key) h->sceneHandle = s->Handle();
      // A handle of 0 means no loaded scene bore the key's name.
      h->status = h->sceneHandle != 0 ? Status::Succeeded : Status::Failed;
      if (h->sceneHandle == 0) h->error = "the scene closed before its load completed";
    }
  }
  std::erase_if(running_, [](const Handle& h) { return h->IsDone(); });
}

}  // namespace engine
