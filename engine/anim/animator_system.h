#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/runtime.h"

namespace engine {

class Animator;

// Moves every enabled animator once a frame, after routines.
class AnimatorSystem : public RuntimeSystem {
 public:
  // Room for a busy scene: animators arrive with spawned objects while a match plays.
  explicit AnimatorSystem(Runtime& rt) : rt_(rt) { animators_.reserve(256); }
  void AfterRoutines() override;
  void Add(Animator& a);
  void Remove(Animator& a);

 private:
  Runtime& rt_;
  RecycledVector<Animator*> animators_;
  bool dirty_ = false;
};

}  // namespace engine
