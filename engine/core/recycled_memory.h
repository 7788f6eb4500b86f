#pragma once
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Memory for what scenes create and destroy while they play: objects, components, their lists and routine frames.
// A freed block goes to a free list of its size and the next block of that size comes from there, so a steady
// stream of spawns and destroys (pipes, particles made per throw) reuses memory instead of asking the heap each
// frame. New blocks are cut from a reserve kept for the life of the process, whose memory the system maps only as
// it is used, so a scene that grows as it plays does not ask the heap either. Blocks larger than kLargestRecycled
// come from the heap. One pool serves the process, behind a lock.
// Sanitizer builds use the heap for everything, so that a use after free is still caught.
inline constexpr std::size_t kLargestRecycled = 64 * 1024;

void* RecycledAllocate(std::size_t size);
// size is the size given when the block was allocated.
void RecycledFree(void* block, std::size_t size) noexcept;

// For containers and shared blocks that belong to scene objects.
template <class T>
struct RecyclingAllocator {
  using value_type = T;
  RecyclingAllocator() = default;
  template <class U>
  RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}  // NOLINT

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    else
      return static_cast<T*>(RecycledAllocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
      ::operator delete(p, std::align_val_t(alignof(T)));
    else
      RecycledFree(p, n * sizeof(T));
  }
  template <class U>
  bool operator==(const RecyclingAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;
using RecycledString = std::basic_string<char, std::char_traits<char>, RecyclingAllocator<char>>;

// Text built from a recycled string (a log line, a derived name) is ordinary text: these win over the standard
// templates, which would keep the result in recycled memory and make it unfit for std::string parameters.
inline std::string operator+(const RecycledString& a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  return out.append(a).append(b);
}
inline std::string operator+(std::string_view a, const RecycledString& b) {
  std::string out;
  out.reserve(a.size() + b.size());
  return out.append(a).append(b);
}
inline std::string operator+(const RecycledString& a, const char* b) { return a + std::string_view(b); }
inline std::string operator+(const char* a, const RecycledString& b) { return std::string_view(a) + b; }
inline std::string operator+(const RecycledString& a, const std::string& b) { return a + std::string_view(b); }
inline std::string operator+(const std::string& a, const RecycledString& b) { return std::string_view(a) + b; }
inline std::string operator+(const RecycledString& a, const RecycledString& b) { return a + std::string_view(b); }
inline bool operator==(const RecycledString& a, const std::string& b) { return std::string_view(a) == b; }

}  // namespace engine
