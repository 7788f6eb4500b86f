/*
 * Gives each object its id and life block; the block outlives the object while handles share it,
 * so they can still read that it is gone.
 */
#include "engine/core/object.h"

#include "engine/core/runtime.h"

namespace engine {

Object::Object() : id_(Rt().NextInstanceId()), life_(std::allocate_shared<LifeBlock>(RecyclingAllocator<LifeBlock>())) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
