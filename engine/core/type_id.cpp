#include "engine/core/type_id.h"

#include <atomic>

namespace engine::detail {
namespace {
std::atomic<TypeId> nextId{1};  // 0 stays free as "no type"
}

TypeId NextTypeId() { return nextId.fetch_add(1, std::memory_order_relaxed); }
TypeId TypeIdCount() { return nextId.load(std::memory_order_relaxed); }

}  // namespace engine::detail
