#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "games/dino_runner/dino_random_object.h"
#include "games/dino_runner/i_reusable.h"

// A spot on the track that shows one of its candidates (clay, a heart, the invincibility...) each time its chunk
// is placed; the invincibility candidate sits at index 2, where the power's bonus goes.
class DINO_RandomClaypoint : public DINO_RandomObject<engine::Ref<engine::Transform>>, public IReusable {
 public:
  void Init() override {}
  // The candidates are hidden, and the pick shown, in the next frame.
  void Reuse() override;

 private:
  void ShowOnly(engine::Transform* chosen);
};
