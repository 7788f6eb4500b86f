#pragma once
#include <any>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/runtime.h"

// Process-wide values that outlive scene changes (the backend environment under "environnement"). Never cleared.
class GlobalVariables {
 public:
  static void Set(const std::string& key, std::any value);
  // Empty when the key was never set or holds an empty value; a value of another type throws std::bad_any_cast.
  template <class T>
  static std::optional<T> Get(const std::string& key) {
    auto& map = State().variablesDictionary;
    auto it = map.find(key);
    if (it == map.end() || !it->second.has_value()) return std::nullopt;
    return std::any_cast<T>(it->second);
  }
  static std::map<std::string, std::any>& VariablesDictionary() { return State().variablesDictionary; }
  static std::map<std::string, std::any>& GetAll() { return State().variablesDictionary; }

 private:
  struct Statics {
    std::mutex lockObject;
    std::map<std::string, std::any> variablesDictionary;
  };
  static Statics& State() { return engine::Rt().Statics<Statics>(); }
};
