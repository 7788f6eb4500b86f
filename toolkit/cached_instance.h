#pragma once
#include "engine/core/ref.h"

// A scene singleton that a per-frame path looks up once and then keeps for as long as it lives: Instance() goes
// through the process-wide registry, which costs more than a frame's work should spend on it. A destroyed
// instance (a reloaded scene) is looked up again.
template <class T>
class CachedInstance {
 public:
  T* Get() {
    if (T* kept = ref_.Get()) return kept;
    ref_ = T::Instance();
    return ref_.Get();
  }

 private:
  engine::Ref<T> ref_;
};
