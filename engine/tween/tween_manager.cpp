/*
 * Keeps tweens in reusable slots and steps the top-level ones once a frame. A new tween takes a
 * slot and joins the end of the running list; AfterRoutines updates that list, then Sweep drops
 * killed and nested entries. Slots are emptied only in that sweep, so a tween pointer held by a
 * loop stays valid while callbacks kill or create other tweens.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <exception>

#include "engine/tween/detail/sequence_tween.h"
#include "engine/tween/detail/tween_base.h"

namespace engine {

// Room for a busy scene's tweens from the start, so that a peak while a match plays does not grow the lists.
TweenManager::TweenManager(Runtime& rt) : rt_(rt) {
  slots_.reserve(kUsualTweens);
  free_.reserve(kUsualTweens);
  running_.reserve(kUsualTweens);
}

// Defined here because destroying the slots needs the complete TweenBase, which the header only
// forward-declares.
TweenManager::~TweenManager() = default;

void TweenManager::Adopt(std::unique_ptr<detail::TweenBase> t) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  t->slot = slot;
  t->generation = slots_[slot].generation;
  t->manager = this;
  slots_[slot].tween = std::move(t);
  running_.push_back(slot);
}

// A handle outlives its tween harmlessly: once slot 5 of generation 1 is freed it moves to
// generation 2, so (5, 1) gives null even after reuse.
detail::TweenBase* TweenManager::Resolve(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  return s.generation == generation ? s.tween.get() : nullptr;
}

void TweenManager::Free(uint32_t slot) {
  Slot& s = slots_[slot];
  // An empty slot returns early, so it cannot enter the free list twice.
  if (!s.tween) return;
  // Nested tweens have left the running list, so their slots come back only through their
  // sequence.
  if (s.tween->IsSequence())
    for (auto& item : static_cast<detail::SequenceTween&>(*s.tween).items)
      if (item.tween) Free(item.tween->slot);
  s.tween.reset();
  // Generation 0 is skipped on wrap-around, so no tween ever carries it.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(slot);
}

void TweenManager::AfterRoutines() {
  const double scaled = rt_.time.DeltaTime();
  const double unscaled = rt_.time.UnscaledDeltaTime();
  inPass_ = true;
  // Tweens made by callbacks during the pass start moving next frame.
  const size_t n = running_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::TweenBase* t = slots_[running_[i]].tween.get();
    if (!t || t->killed || t->parent) continue;
    try {
      t->Update(t->unscaled ? unscaled : scaled);
    } catch (...) {
      rt_.ReportFailure("tween", std::current_exception());
      t->Kill(false);
    }
  }
  inPass_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  if (!dirty_) return;
  // Cleared first, so a mark set while tweens are being destroyed survives until the next pass.
  dirty_ = false;
  std::erase_if(running_, [this](uint32_t slot) {
    detail::TweenBase* t = slots_[slot].tween.get();
    if (!t) return true;
    // Tested before killed: a nested tween leaves the list but keeps its slot, which its sequence
    // still uses.
    if (t->parent) return true;
    if (!t->killed) return false;
    Free(slot);
    return true;
  });
}

int TweenManager::KillByTarget(const void* key, bool complete) {
  int count = 0;
  const size_t n = running_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::TweenBase* t = slots_[running_[i]].tween.get();
    if (!t || t->killed || t->parent || t->targetKey != key) continue;
    try {
      if (complete) t->GotoEnd(true);
    } catch (...) {
      rt_.ReportFailure("tween", std::current_exception());
    }
    t->Kill(true);
    ++count;
  }
  return count;
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  const size_t n = running_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::TweenBase* t = slots_[running_[i]].tween.get();
    if (!t || t->killed || t->parent) continue;
    try {
      if (complete) t->GotoEnd(true);
    } catch (...) {
      rt_.ReportFailure("tween", std::current_exception());
    }
    t->Kill(true);
    ++count;
  }
  return count;
}

// A finished tween that is not yet killed does not count here, though ActiveCount includes it.
bool TweenManager::IsTweening(const void* key) const {
  for (uint32_t slot : running_) {
    const detail::TweenBase* t = slots_[slot].tween.get();
    if (t && !t->killed && !t->parent && !t->complete && t->targetKey == key) return true;
  }
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (uint32_t slot : running_) {
    const detail::TweenBase* t = slots_[slot].tween.get();
    if (t && !t->killed && !t->parent) ++count;
  }
  return count;
}

}  // namespace engine
