#include "games/dino_runner/dino_random_claypoint.h"

#include "toolkit/coroutine_template.h"

void DINO_RandomClaypoint::Reuse() {
  engine::Transform* chosen = GetRandomObject().Get();
  // Through the hub's next-frame action: the hidings go first, then the pick shows.
  CoroutineTemplate::DoAfterNextFrameCoroutine(*DINO_SceeneController::Instance(), [this, chosen] { ShowOnly(chosen); });
}

void DINO_RandomClaypoint::ShowOnly(engine::Transform* chosen) {
  for (auto& entry : randomObjects)
    if (engine::Transform* t = entry.targetObject.Get()) t->gameObject.SetActive(false);
  if (!chosen) return;
  for (auto& entry : randomObjects)
    if (entry.targetObject.Get() == chosen) chosen->gameObject.SetActive(true);
}
