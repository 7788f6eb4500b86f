#pragma once
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/type_id.h"

namespace engine {
namespace detail {

// Which concrete component types are a T, learnt once per pair from RTTI: two bits per concrete type id (0 not yet
// known, 1 not a T, 3 a T). Fixed size, so looking up never allocates; ids past the end ask RTTI every time.
inline constexpr TypeId kCachedTypeIds = 4096;

template <class T>
std::atomic<uint32_t>* IsATable() {
  static std::atomic<uint32_t> words[kCachedTypeIds / 16];
  return words;
}

template <class T>
T* CastKnownToBe(Component* c) {
  if constexpr (requires(Component* p) { static_cast<T*>(p); })
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);  // an interface beside Component: the cross cast needs RTTI
}

template <class T>
T* LearnIsA(Component* c, TypeId id) {
  T* t = dynamic_cast<T*>(c);
  if (id != 0 && id < kCachedTypeIds)
    IsATable<T>()[id / 16].fetch_or((t ? 3u : 1u) << (id % 16 * 2), std::memory_order_relaxed);
  return t;
}

}  // namespace detail

// The component as a T (its own type, a base or an interface it implements), or null. Compares type ids; RTTI is
// asked once per pair of types.
template <class T>
T* ComponentAs(Component* c) {
  const TypeId id = c->ConcreteTypeId();
  if constexpr (std::is_base_of_v<Component, T>)
    if (id == TypeIdOf<T>()) return detail::CastKnownToBe<T>(c);
  if (id != 0 && id < detail::kCachedTypeIds) {
    const uint32_t bits =
        (detail::IsATable<T>()[id / 16].load(std::memory_order_relaxed) >> (id % 16 * 2)) & 3u;
    if (bits == 3u) return detail::CastKnownToBe<T>(c);
    if (bits == 1u) return nullptr;
  }
  return detail::LearnIsA<T>(c, id);
}

template <class T>
T* ComponentAs(Component& c) {
  return ComponentAs<T>(&c);
}

}  // namespace engine
