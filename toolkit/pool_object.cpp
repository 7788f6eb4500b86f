/*
 * Sends a copy back to its pool, at once or after a timer that PoolManager counts down. Each timed
 * request takes a new generation number, and ReturnFromTimer goes on to the immediate return only
 * if that number is still the pending one.
 */
#include "toolkit/pool_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

void PoolObject::Destroy(float t) {
  if (destroyActivated) return;
  destroyActivated = true;
  pendingGeneration = ++timerGeneration;
  if (PoolManager* manager = PoolManager::Instance()) manager->ScheduleReturn(*this, t, pendingGeneration);
}

void PoolObject::ReturnFromTimer(uint32_t generation) {
  if (!destroyActivated || generation != pendingGeneration) return;
  Destroy();
}

void PoolObject::Destroy() {
  // Generations count up from 1, so 0 disowns a timer that is still running when the copy goes
  // back early.
  pendingGeneration = 0;
  gameObject.SetActive(false);
  if (engine::Transform* parent = poolParent.Get()) transform.SetParent(parent, true);
  if (!objectInstance) {
    engine::Debug::LogError("PoolObject.Destroy: '" + gameObject.name + "' was not made by a pool");
    return;
  }
  if (PoolManager* manager = PoolManager::Instance()) manager->EnqueueObject(objectInstance);
}
