#pragma once
#include <cstdint>
#include <iterator>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

// One-line helpers the games share. Empty references do nothing.
namespace Core::Extensions {

inline void SetActive(engine::GameObject* obj) {
  if (obj) obj->SetActive(true);
}
inline void SetActive(engine::Component* c) {
  if (c) c->gameObject.SetActive(true);
}
inline void SetInactive(engine::GameObject* obj) {
  if (obj) obj->SetActive(false);
}
inline void SetInactive(engine::Component* c) {
  if (c) c->gameObject.SetActive(false);
}

inline engine::Color WithAlpha(engine::Color c, float alpha) {
  c.a = alpha;
  return c;
}
inline engine::Vector3 WithY(engine::Vector3 v, float y) {
  v.y = y;
  return v;
}
inline engine::Vector3 WithZ(engine::Vector3 v, float z) {
  v.z = z;
  return v;
}

// The bit test read as a signed 32-bit value, so layer 31 never matches.
inline bool Includes(int32_t layerMask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return static_cast<int32_t>(static_cast<uint32_t>(layerMask) & (1u << layer)) > 0;
}

// A uniform element; the default value for an empty collection.
template <class C>
auto GetRandom(const C& collection) -> std::decay_t<decltype(*std::begin(collection))> {
  using T = std::decay_t<decltype(*std::begin(collection))>;
  const int count = static_cast<int>(std::size(collection));
  if (count == 0) return T{};
  return *std::next(std::begin(collection), engine::Rt().random.Range(0, count));
}

}  // namespace Core::Extensions
