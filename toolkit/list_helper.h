#pragma once
#include <vector>

// One list as a row, so that a list of lists can be edited as a grid.
template <class T>
class ListHelper {
 public:
  std::vector<T> values;
};
