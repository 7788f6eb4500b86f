#include "bridge/power.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, Power& p) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a power is not an object", &j);
  if (auto it = j.find("type"); it != j.end()) p.type = it->get<std::string>();
  if (auto it = j.find("value"); it != j.end()) p.value = it->get<float>();
}

void to_json(nlohmann::json& j, const Power& p) { j = nlohmann::json{{"type", p.type}, {"value", p.value}}; }

void from_json(const nlohmann::json& j, Powers& p) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the powers body is not an object", &j);
  if (auto it = j.find("powers"); it != j.end()) p.powers = it->get<std::vector<Power>>();
}

void to_json(nlohmann::json& j, const Powers& p) { j = nlohmann::json{{"powers", p.powers}}; }

Powers Powers::Parse(std::string_view json) { return nlohmann::json::parse(json).get<Powers>(); }

std::string Powers::ToJson() const { return nlohmann::json(*this).dump(); }
