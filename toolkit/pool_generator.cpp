/*
 * Hands each listed template and its count to the PoolManager at start, and does nothing when
 * there is no manager.
 */
#include "toolkit/pool_generator.h"

#include "toolkit/pool_manager.h"

void PoolGenerator::Start() {
  PoolManager* manager = PoolManager::Instance();
  if (!manager) return;
  for (auto& p : pools) manager->CreatePool(p.prefab, p.count);
}

void PoolGenerator::Validate() {
  for (auto& p : pools) p.name = p.prefab ? p.prefab->Name() : std::string();
}
