#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One power the host granted. Each game gives "power_1" its own meaning and ignores "power_2".
struct Power {
  std::string type;
  float value = -1;
};

// The body of the host's "powers" command: {"powers":[{"type":"power_1","value":5}]}. Absent keys keep the
// defaults; a value of the wrong kind, or one that is no finite float, is a parse failure.
struct Powers {
  std::vector<Power> powers;

  // Throws on text that is not JSON or does not fit the form.
  static Powers Parse(std::string_view json);
  std::string ToJson() const;
};

void from_json(const nlohmann::json& j, Power& p);
void to_json(nlohmann::json& j, const Power& p);
void from_json(const nlohmann::json& j, Powers& p);
void to_json(nlohmann::json& j, const Powers& p);
