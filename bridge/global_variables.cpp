/*
 * Writes a process-wide value under the lock, replacing the key's earlier one.
 */
#include "bridge/global_variables.h"

void GlobalVariables::Set(const std::string& key, std::any value) {
  auto& s = State();
  std::lock_guard lock(s.lockObject);
  s.variablesDictionary[key] = std::move(value);
}
