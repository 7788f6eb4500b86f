/*
 * Gives a pooled object back, at once or after a delay: it is deactivated, moved under poolParent
 * and queued for reuse.
 */
#include "core/pool_object.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

// The first call wins: Destroy(5) followed by Destroy(1) still waits 5 seconds.
void PoolObject::Destroy(float t) {
  if (destroyActivated) return;
  destroyActivated = true;
  StartCoroutine(ReturnAfter(t));
}

engine::Routine PoolObject::ReturnAfter(float t) {
  co_await engine::WaitForSeconds(t);
  Destroy();
}

void PoolObject::Destroy() {
  gameObject.SetActive(false);
  if (engine::Transform* parent = poolParent.Get()) transform.SetParent(parent, true);
  if (!objectInstance) {
    engine::Rt().log.Error("PoolObject.Destroy: '" + gameObject.name + "' was not made by a pool");
    return;
  }
  if (PoolManager* manager = PoolManager::Instance()) manager->EnqueueObject(objectInstance);
}
