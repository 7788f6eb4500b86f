#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/mono_singleton.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class PoolObject;

// Fixed-size pools of inactive copies, one per template. Pools never grow; taking and returning a copy creates
// nothing.
class PoolManager : public MonoSingleton<PoolManager> {
 public:
  // A template's identity.
  using PoolKey = const engine::Template*;

  // One pooled copy.
  class ObjectInstance {
   public:
    // Switches the copy off.
    ObjectInstance(engine::GameObject& copy, PoolKey key);
    // Placed in world space, switched on, told it is reused.
    void Reuse(engine::Vector3 position, engine::Quaternion rotation);
    // Under the pool's holder, local pose kept.
    void SetParent(engine::Transform* parent);

    PoolObject* GetPoolObject() const { return poolObjectComponent.Get(); }
    PoolKey GetPoolKey() const { return poolKey; }
    engine::GameObject* GetGameObject() const { return gameObject.Get(); }

   private:
    friend class PoolManager;
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Transform> transform;
    bool hasPoolObjectComponent = false;
    engine::Ref<PoolObject> poolObjectComponent;
    PoolKey poolKey;
    bool queued = false;
  };

  // A second pool for the same template changes nothing, whatever its size.
  void CreatePool(const engine::Prefab& prefab, int poolSize);

  // The copy at the front of the template's queue, placed and switched on. None (logged), and the pool left as it
  // was, without a pool, with none waiting, or when the copy is no T.
  template <class T = PoolObject>
  T* ReuseObject(const engine::Prefab& prefab, engine::Vector3 position, engine::Quaternion rotation) {
    ObjectInstance* front = FrontObject(prefab);
    if (!front) return nullptr;
    T* copy = dynamic_cast<T*>(front->GetPoolObject());
    if (!copy) {
      RefuseType(prefab, engine::TypeName<T>());
      return nullptr;
    }
    TakeFront(prefab, position, rotation);
    return copy;
  }

  // Puts a copy at the back of its queue; a copy already queued is not queued twice.
  void EnqueueObject(const std::shared_ptr<ObjectInstance>& objectInstance);

  // Copies waiting in the template's pool; -1 without a pool.
  int Available(const engine::Prefab& prefab) const;

  // Timed returns are counted down here, in scaled time, so that returning a copy allocates nothing.
  void ScheduleReturn(PoolObject& copy, float seconds, uint32_t generation);
  void Update() override;

 private:
  // A ring of the pool's copies, sized once.
  struct Pool {
    std::vector<std::shared_ptr<ObjectInstance>> ring;
    size_t head = 0;
    size_t count = 0;
  };
  // The copy next out, or null (logged) without a pool or with none waiting.
  ObjectInstance* FrontObject(const engine::Prefab& prefab);
  void RefuseType(const engine::Prefab& prefab, const std::string& typeName);
  void TakeFront(const engine::Prefab& prefab, engine::Vector3 position, engine::Quaternion rotation);

  struct PendingReturn {
    engine::Ref<PoolObject> copy;
    float remaining;
    uint32_t generation;
  };

  std::unordered_map<PoolKey, Pool> poolDictionary;
  std::vector<PendingReturn> pendingReturns;
  std::vector<PendingReturn> dueReturns;
};
