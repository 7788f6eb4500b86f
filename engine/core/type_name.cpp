/*
 * Makes a readable type name from the mangled one, with dots for "::"; TypeName calls it once per
 * type and keeps the result.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string DemangledTypeName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  // A failed demangle leaves the raw name in use.
  std::string_view full = status == 0 && raw ? raw.get() : info.name();
  std::string name;
  name.reserve(full.size());
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      name += '.';
      ++i;
    } else {
      name += full[i];
    }
  }
  return name;
}

}  // namespace engine
