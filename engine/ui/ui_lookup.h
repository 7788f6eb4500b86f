#pragma once
#include "engine/core/game_object.h"

namespace engine::ui_lookup {

// Calls f on each live component of type T on the object, without building a list; f returns false to stop.
template <class T, class F>
bool ForEach(const GameObject& obj, F&& f) {
  for (auto& c : obj.Components())
    if (c->IsAlive())
      if (auto* t = ComponentAs<T>(c.get()))
        if (!f(*t)) return false;
  return true;
}

// The first enabled T on the object, or null.
template <class T>
T* FirstEnabled(const GameObject& obj) {
  T* found = nullptr;
  ForEach<T>(obj, [&](T& t) {
    if (!t.Enabled()) return true;
    found = &t;
    return false;
  });
  return found;
}

}  // namespace engine::ui_lookup
