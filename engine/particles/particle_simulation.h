#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/runtime.h"

namespace engine {

class ParticleSystem;

// Advances every enabled particle system once a frame, after late update.
class ParticleSimulation : public RuntimeSystem {
 public:
  // Effects are made while scenes play: room for the usual number from the start.
  explicit ParticleSimulation(Runtime& rt) : rt_(rt) { systems_.reserve(256); }
  void AfterLateUpdate() override;
  void Add(ParticleSystem& p);
  void Remove(ParticleSystem& p);

 private:
  Runtime& rt_;
  RecycledVector<ParticleSystem*> systems_;
  bool dirty_ = false;
};

}  // namespace engine
