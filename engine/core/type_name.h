#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The full type name with "." between namespaces, as the system names its types.
std::string DemangledTypeName(const std::type_info& info);

template <class T>
const std::string& TypeName() {
  static const std::string name = DemangledTypeName(typeid(T));
  return name;
}

}  // namespace engine
