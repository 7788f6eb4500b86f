#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/type_name.h"

namespace engine {

// Thrown when code reaches through an empty or dead handle; boundaries catch and log it. The type, when known,
// points the log line at the handle that failed.
struct NullReference : std::runtime_error {
  NullReference() : std::runtime_error("The object reached through a handle is empty or was destroyed") {}
  explicit NullReference(const std::string& typeName)
      : std::runtime_error("The object of type '" + typeName + "' reached through a handle is empty or was destroyed") {}
};

// Weak handle to a scene object or component (or an interface one of them implements): reads empty once the
// target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT
  Ref(T& p) { Reset(&p); }  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : ptr_(o.RawUnchecked()), life_(o.LifeUnchecked()) {}  // NOLINT

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  T* RawUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeBlock>& LifeUnchecked() const { return life_; }

 private:
  T& Checked() const {
    T* p = Get();
    if (!p) throw NullReference(TypeName<T>());
    return *p;
  }
  void Reset(T* p) {
    ptr_ = p;
    if (!p) return;
    if constexpr (std::is_base_of_v<Object, T>) {
      life_ = p->Life();
    } else {
      const Object* o = dynamic_cast<const Object*>(p);
      life_ = o ? o->Life() : nullptr;
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeBlock> life_;
};

// True when p is set and its target still lives.
template <class T>
bool Alive(const Ref<T>& r) {
  return r.Get() != nullptr;
}

}  // namespace engine
