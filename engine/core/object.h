#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/recycled_memory.h"

namespace engine {

// Shared between an object and the handles that point at it; cleared when the object is destroyed.
struct LifeBlock {
  bool alive = true;
};

// Base of everything that lives in a scene: game objects and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Stable for the object's life and unique within its runtime; assigned in creation order.
  int64_t GetInstanceID() const { return id_; }
  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<LifeBlock>& Life() const { return life_; }

  // Objects and components of every type recycle their memory: spawning and destroying them each frame costs the
  // heap nothing once warm.
  static void* operator new(std::size_t size) { return RecycledAllocate(size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t size) noexcept { RecycledFree(p, size); }
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(p, align);
  }

 protected:
  friend class Runtime;
  Object();
  void MarkDead() { life_->alive = false; }

 private:
  int64_t id_;
  std::shared_ptr<LifeBlock> life_;
};

}  // namespace engine
