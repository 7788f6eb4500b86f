/*
 * Turns trigger touches into chunk events and resets the chunk for another appearance. Init
 * subscribes to the triggers and collects the reusable parts below it; Reuse then shows the
 * content and passes the call on to those parts. Two flags let each event through once until Reuse
 * sets them again.
 */
#include "games/dino_runner/dino_chunk.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "toolkit/coroutine_template.h"

engine::BezierPath* DINO_Chunk::GetPath(int i) const {
  if (i < 0 || i >= LaneCount()) return nullptr;
  return pathes[static_cast<size_t>(i)].Get();
}

void DINO_Chunk::Show() {
  if (engine::Transform* c = content.Get()) c->gameObject.SetActive(true);
}

void DINO_Chunk::Hide() {
  if (engine::Transform* c = content.Get()) c->gameObject.SetActive(false);
}

void DINO_Chunk::Init() {
  despawnEn = true;
  spawnEn = true;
  if (DINO_Trigger* t = SpawnNewChunkTrigger.Get()) t->OnInteraction.Add<&DINO_Chunk::SpawnTriggered>(this);
  if (DINO_Trigger* t = DespawnTrigger.Get()) t->OnInteraction.Add<&DINO_Chunk::DespawnTriggered>(this);
  reusableComponents.clear();
  // The chunk is an IReusable too, so it leaves itself out; otherwise Init and Reuse would call
  // themselves without end.
  for (IReusable* r : GetComponentsInChildren<IReusable>(true))
    if (r != static_cast<IReusable*>(this)) reusableComponents.emplace_back(r);
  for (auto& r : reusableComponents)
    if (IReusable* part = r.Get()) part->Init();
  // The lanes measured their arcs when they were laid out: nothing is left to prepare for point queries.
  if (isDisableOnInit) CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { Hide(); });
}

void DINO_Chunk::Reuse() {
  despawnEn = true;
  spawnEn = true;
  if (engine::Transform* c = content.Get()) {
    c->gameObject.SetActive(true);
    // Retiring a chunk lowers its content, so a reused one has to start from local zero again.
    c->SetLocalPosition(engine::Vector3::zero());
  }
  for (auto& r : reusableComponents)
    if (IReusable* part = r.Get()) part->Reuse();
}

void DINO_Chunk::SpawnTriggered(engine::Collider&) {
  if (!spawnEn) return;
  // Cleared before the event, so a touch arriving while listeners run is ignored.
  spawnEn = false;
  OnSpawnNewDespawn.Invoke();
}

void DINO_Chunk::DespawnTriggered(engine::Collider&) {
  if (!despawnEn) return;
  despawnEn = false;
  OnDespawn.Invoke(this);
}
