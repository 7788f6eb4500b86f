#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics3d/collider.h"
#include "games/dino_runner/dino_trigger.h"
#include "games/dino_runner/i_reusable.h"

// A clay piece: it goes when the runner takes it, with its sound.
class DINO_Clay : public engine::MonoBehaviour, public IReusable {
 public:
  engine::Ref<DINO_Trigger> interacion;
  std::string soundName = "clay";

  void Init() override;
  void Reuse() override { gameObject.SetActive(true); }

 private:
  void Touched(engine::Collider&);
};
