/*
 * Converts the powers command between JSON text and structs through the from_json and to_json
 * hooks that nlohmann finds by argument type. Reading goes from text to body to list to single
 * power, and an exception at any level leaves Parse.
 */
#include "bridge/power.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, Power& p) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a power is not an object", &j);
  if (auto it = j.find("type"); it != j.end()) p.type = it->get<std::string>();
  if (auto it = j.find("value"); it != j.end()) {
    // Beyond the float range a value would become infinity: a shield that never ends, a bonus that overflows.
    const double value = it->get<double>();
    // Checked while still a double: 1e39 is finite there but above the float maximum of about
    // 3.4e38, so it is refused before the cast.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
      throw nlohmann::json::out_of_range::create(406, "a power value is not a finite float", &j);
    p.value = static_cast<float>(value);
  }
}

void to_json(nlohmann::json& j, const Power& p) { j = nlohmann::json{{"type", p.type}, {"value", p.value}}; }

void from_json(const nlohmann::json& j, Powers& p) {
  // On a non-object find reports no key, so without this check a body of null would pass as an
  // empty list.
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the powers body is not an object", &j);
  if (auto it = j.find("powers"); it != j.end()) p.powers = it->get<std::vector<Power>>();
}

void to_json(nlohmann::json& j, const Powers& p) { j = nlohmann::json{{"powers", p.powers}}; }

Powers Powers::Parse(std::string_view json) { return nlohmann::json::parse(json).get<Powers>(); }

std::string Powers::ToJson() const { return nlohmann::json(*this).dump(); }
