/*
 * Keeps a ring of switched-off copies per template and lends them out from the front. CreatePool
 * fills the ring; ReuseObject looks at the front copy through FrontObject, checks its type, and
 * only then has TakeFront remove and place it. EnqueueObject puts a copy at the back when it
 * returns. A copy's queued flag changes together with the ring's count. Timed returns wait in
 * pendingReturns until Update passes the due ones back to their PoolObject.
 */
#include "toolkit/pool_manager.h"

#include "toolkit/pool_object.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

PoolManager::ObjectInstance::ObjectInstance(engine::GameObject& copy, PoolKey key)
    : gameObject(copy), transform(copy.transform), poolKey(key) {
  copy.SetActive(false);
  if (PoolObject* p = copy.GetComponent<PoolObject>()) {
    hasPoolObjectComponent = true;
    poolObjectComponent = p;
  }
}

void PoolManager::ObjectInstance::Reuse(engine::Vector3 position, engine::Quaternion rotation) {
  engine::GameObject* obj = gameObject.Get();
  if (!obj) return;
  obj->transform.SetPositionAndRotation(position, rotation);
  obj->SetActive(true);
  // Told last, so that OnObjectReuse finds the copy already placed and switched on.
  if (PoolObject* p = poolObjectComponent.Get()) p->OnObjectReuse();
}

void PoolManager::ObjectInstance::SetParent(engine::Transform* parent) {
  if (engine::Transform* t = transform.Get()) t->SetParent(parent, false);
  if (PoolObject* p = poolObjectComponent.Get()) p->SetPoolParent(parent);
}

void PoolManager::CreatePool(const engine::Prefab& prefab, int poolSize) {
  if (!prefab) {
    engine::Debug::LogError("PoolManager.CreatePool: no template");
    return;
  }
  PoolKey key = prefab.get();
  if (poolDictionary.count(key)) return;
  Pool& pool = poolDictionary[key];
  auto& holder = engine::GameObject::Create(gameObject.GetScene(), prefab->Name() + " pool");
  holder.transform.SetParent(&transform);
  const size_t size = poolSize > 0 ? static_cast<size_t>(poolSize) : 0;
  pool.ring.resize(size);
  // Makes room for one timed return per copy, across all pools: pools of 10 and then 5 reserve at
  // least 10 and then 15 entries. dueReturns matches it, since every pending return may fall due
  // in one frame.
  pendingReturns.reserve(pendingReturns.capacity() + size);
  dueReturns.reserve(pendingReturns.capacity());
  for (size_t i = 0; i < size; ++i) {
    engine::GameObject& copy = engine::Instantiate(prefab, &holder.transform);
    auto instance = std::make_shared<ObjectInstance>(copy, key);
    // The copy shares ownership of its instance, which keeps the instance alive after TakeFront
    // moves the ring's own pointer out.
    if (PoolObject* p = instance->GetPoolObject()) p->SetObjectInstance(instance);
    EnqueueObject(instance);
    // Also records the holder as the pool parent, to which PoolObject::Destroy brings the copy
    // back.
    instance->SetParent(&holder.transform);
  }
}

void PoolManager::EnqueueObject(const std::shared_ptr<ObjectInstance>& objectInstance) {
  if (!objectInstance || objectInstance->queued) return;
  auto it = poolDictionary.find(objectInstance->poolKey);
  if (it == poolDictionary.end()) return;
  Pool& pool = it->second;
  // A full ring takes no more; this also covers a pool of size 0, where the modulo below would
  // divide by zero.
  if (pool.count >= pool.ring.size()) return;
  // The first free slot, wrapped round the end: with size 4, head 3 and count 2 it is (3 + 2) % 4
  // = 1.
  pool.ring[(pool.head + pool.count) % pool.ring.size()] = objectInstance;
  ++pool.count;
  objectInstance->queued = true;
}

namespace {
std::string TemplateName(const engine::Prefab& prefab) { return prefab ? prefab->Name() : std::string("(none)"); }
}  // namespace

PoolManager::ObjectInstance* PoolManager::FrontObject(const engine::Prefab& prefab) {
  auto it = poolDictionary.find(prefab.get());
  if (it == poolDictionary.end() || it->second.count == 0) {
    engine::Debug::LogError("PoolManager.ReuseObject: " +
                           std::string(it == poolDictionary.end() ? "no pool for '" : "no copy waiting in '") +
                           TemplateName(prefab) + "'");
    return nullptr;
  }
  const Pool& pool = it->second;
  return pool.ring[pool.head].get();
}

void PoolManager::RefuseType(const engine::Prefab& prefab, const std::string& typeName) {
  engine::Rt().log.Error("PoolManager.ReuseObject: the copies of '" + TemplateName(prefab) + "' are not " + typeName);
}

// Requires that FrontObject has just found a waiting copy for this template; the lookup and the
// front slot rely on it.
void PoolManager::TakeFront(const engine::Prefab& prefab, engine::Vector3 position, engine::Quaternion rotation) {
  Pool& pool = poolDictionary.find(prefab.get())->second;
  std::shared_ptr<ObjectInstance> instance = std::move(pool.ring[pool.head]);
  pool.head = (pool.head + 1) % pool.ring.size();
  --pool.count;
  // Cleared before Reuse, so that a copy that goes back from within OnObjectReuse can be queued
  // again.
  instance->queued = false;
  instance->Reuse(position, rotation);
}

int PoolManager::Available(const engine::Prefab& prefab) const {
  auto it = poolDictionary.find(prefab.get());
  return it == poolDictionary.end() ? -1 : static_cast<int>(it->second.count);
}

void PoolManager::ScheduleReturn(PoolObject& copy, float seconds, uint32_t generation) {
  pendingReturns.push_back({copy, seconds, generation});
}

void PoolManager::Update() {
  if (pendingReturns.empty()) return;
  const float dt = engine::Rt().time.DeltaTime();
  dueReturns.clear();
  size_t kept = 0;
  // Compacts the list in place: kept never passes the entry being read. With 0.3, 0.01 and 0.5
  // seconds left and a step of 0.02, the second falls due and the third moves to slot 1. Entries
  // whose copy is gone are dropped.
  for (auto& p : pendingReturns) {
    if (!p.copy) continue;
    p.remaining -= dt;
    if (p.remaining <= 0)
      dueReturns.push_back(p);
    else
      pendingReturns[kept++] = p;
  }
  pendingReturns.resize(kept);
  // Returned after the sweep: a copy's return may schedule another.
  for (auto& p : dueReturns)
    if (PoolObject* copy = p.copy.Get()) copy->ReturnFromTimer(p.generation);
}
