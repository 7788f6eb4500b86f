#pragma once
#include <cstdint>
#include <memory>

#include "toolkit/pool_manager.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Base of pooled copies that know how to go back to their pool.
class PoolObject : public engine::MonoBehaviour {
 public:
  virtual void OnObjectReuse() { destroyActivated = false; }

  void SetObjectInstance(std::shared_ptr<PoolManager::ObjectInstance> value) { objectInstance = std::move(value); }
  void SetPoolParent(engine::Transform* parent) { poolParent = parent; }

  // Returns to the pool after t scaled seconds; ignored while a timed return is pending.
  void Destroy(float t);
  // Back to the pool now: switched off, under the pool's holder (world pose kept), queued.
  void Destroy();

  bool DestroyActivated() const { return destroyActivated; }

  // The pool's timer ran out; ignored when the copy was taken again meanwhile.
  void ReturnFromTimer(uint32_t generation);

 protected:
  bool destroyActivated = false;
  engine::Ref<engine::Transform> poolParent;
  std::shared_ptr<PoolManager::ObjectInstance> objectInstance;

 private:
  // Counts timed returns, so that a stale timer from before a reuse does nothing.
  uint32_t timerGeneration = 0;
  uint32_t pendingGeneration = 0;
};
