/*
 * Taking an item counts it, spawns its effect, plays its sound and deactivates the object; Restore
 * puts it back where InitInternal found it.
 */
#include "games/ape_runner/ape_collectable.h"

#include "engine/core/game_object.h"
#include "games/ape_runner/ape_collectable_controller.h"
#include "toolkit/audio_manager.h"
#include "toolkit/pool_manager.h"
#include "toolkit/pool_object.h"

namespace Vinebrook {

void ApeCollectable::InitInternal() { initialLocalPosition = transform.LocalPosition(); }

void ApeCollectable::Restore() {
  InteractibleTrigger::Restore();
  // The saved position is local, so it still holds after the parent has been moved.
  transform.SetLocalPosition(initialLocalPosition);
}

void ApeCollectable::Interact(engine::Collider& other) {
  if (ApeCollectableController* items = ApeCollectableController::Instance()) items->AddCollectable(type, 1);
  if (collectableCollectPrefab)
    if (PoolManager* pools = PoolManager::Instance())
      pools->ReuseObject(collectableCollectPrefab, transform.Position(), engine::Quaternion::identity());
  if (!SoundNameInteration.empty())
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(SoundNameInteration);
  // Subclasses that call this first run their own step with the object already inactive.
  gameObject.SetActive(false);
}

}  // namespace Vinebrook
