#pragma once
#include <cstddef>

#include "engine/core/recycled_memory.h"
#include "engine/core/type_id.h"

namespace engine {

// At most one owned value per type, kept in the order they were added and found by type id without a search.
// Holder owns a Base (std::unique_ptr<Base>, or std::shared_ptr<void> for values of any type).
template <class Base, class Holder>
class TypeKeyedList {
 public:
  template <class S>
  S* Find() const {
    const TypeId id = TypeIdOf<S>();
    return id < byId_.size() ? static_cast<S*>(byId_[id]) : nullptr;
  }
  template <class S>
  S& Add(Holder owned) {
    const TypeId id = TypeIdOf<S>();
    if (id >= byId_.size()) byId_.resize(id + 1, nullptr);
    Base* raw = owned.get();
    byId_[id] = raw;
    items_.push_back(std::move(owned));
    return *static_cast<S*>(raw);
  }

  size_t size() const { return items_.size(); }
  auto& operator[](size_t i) const { return *items_[i]; }
  // Destroys the values first to last.
  void Clear() {
    byId_.clear();
    items_.clear();
  }

 private:
  // Systems are made on first use, which may be mid-match: no heap for them.
  RecycledVector<Holder> items_;
  RecycledVector<Base*> byId_;
};

}  // namespace engine
