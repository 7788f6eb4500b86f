#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/runtime.h"

namespace engine {

namespace detail {
class TweenBase;
}

// Owns every tween of a runtime and moves them once a frame, after routines, in creation order (so of two tweens on
// one value the later one wins). Killed tweens are freed at the end of the pass; running tweens allocate nothing.
class TweenManager : public RuntimeSystem {
 public:
  explicit TweenManager(Runtime& rt);
  ~TweenManager() override;

  void AfterRoutines() override;

  int KillByTarget(const void* key, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* key) const;
  int ActiveCount() const;
  // A tween was killed or joined a sequence: the running list needs a sweep.
  void MarkDirty() { dirty_ = true; }

  // Internal, for the tween makers and handles.
  template <class T>
  T& Create() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    Adopt(std::move(owned));
    return ref;
  }
  detail::TweenBase* Resolve(uint32_t slot, uint32_t generation) const;
  Runtime& Rt() const { return rt_; }

 private:
  struct Slot {
    std::unique_ptr<detail::TweenBase> tween;
    uint32_t generation = 1;
  };
  void Adopt(std::unique_ptr<detail::TweenBase> t);
  void Free(uint32_t slot);
  void Sweep();

  static constexpr size_t kUsualTweens = 256;
  Runtime& rt_;
  RecycledVector<Slot> slots_;
  RecycledVector<uint32_t> free_;
  // Top-level tweens in creation order.
  RecycledVector<uint32_t> running_;
  bool inPass_ = false;
  bool dirty_ = false;
};

}  // namespace engine
