#pragma once
#include <cstdint>

namespace engine {

// A small number per C++ type, handed out on first use: lookups by type compare these instead of RTTI names.
using TypeId = uint32_t;

namespace detail {
TypeId NextTypeId();
// How many ids are handed out so far.
TypeId TypeIdCount();
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
  static const TypeId id = detail::NextTypeId();
  return id;
}

}  // namespace engine
