#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"

// In-place list helpers. The shuffle draws from the runtime's seeded source, so matches replay.
namespace ListExtensions {

template <class T>
void Swap(std::vector<T>& list, size_t i, size_t j) {
  using std::swap;
  swap(list[i], list[j]);
}

// Element i swaps with one drawn from [i, count - 1], for every i.
template <class T>
void Shuffle(std::vector<T>& list) {
  auto& random = engine::Rt().random;
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, static_cast<size_t>(i), static_cast<size_t>(random.Range(i, count)));
}

}  // namespace ListExtensions
