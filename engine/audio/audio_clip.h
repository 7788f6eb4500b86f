#pragma once
#include <memory>
#include <string>

#include "engine/core/recycled_memory.h"

namespace engine {

// A sound by name and length; nothing is decoded or heard.
class AudioClip {
 public:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length > 0 ? length : 0) {}
  static std::shared_ptr<const AudioClip> Create(std::string name, float length) {
    // Scenes make clips as they spawn sound objects: the block is recycled.
    return std::allocate_shared<const AudioClip>(RecyclingAllocator<AudioClip>(), std::move(name), length);
  }
  const std::string& Name() const { return name_; }
  // Seconds at pitch 1.
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
