#pragma once
#include <vector>

#include "engine/core/recycled_memory.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;

// Moves the time of every enabled audio source at the start of each frame.
class AudioSystem : public RuntimeSystem {
 public:
  // Room for a busy scene: sound objects spawn while a match plays.
  explicit AudioSystem(Runtime& rt) : rt_(rt) { sources_.reserve(128); }
  void BeginFrame() override;
  void Add(AudioSource& s);
  void Remove(AudioSource& s);
  int SourceCount() const;

 private:
  Runtime& rt_;
  RecycledVector<AudioSource*> sources_;
  bool dirty_ = false;
};

}  // namespace engine
