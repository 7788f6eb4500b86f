/*
 * Steps the registered animators once a frame through raw pointers. Removal blanks a slot instead
 * of closing the gap, so indexes hold while an event handler runs inside the loop.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

void AnimatorSystem::Add(Animator& a) { animators_.push_back(&a); }

void AnimatorSystem::Remove(Animator& a) {
  for (auto& p : animators_)
    if (p == &a) {
      p = nullptr;
      dirty_ = true;
    }
}

void AnimatorSystem::AfterRoutines() {
  const float scaled = rt_.time.DeltaTime();
  const float unscaled = rt_.time.UnscaledDeltaTime();
  // Animators made by event handlers wait for the next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->IsAlive() || !a->IsActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
  }
  // Compacting during the loop would shift later animators down and skip one.
  if (dirty_) {
    std::erase(animators_, nullptr);
    dirty_ = false;
  }
}

}  // namespace engine
