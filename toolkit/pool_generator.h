#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

// Creates the pools a scene lists when it starts.
class PoolGenerator : public engine::MonoBehaviour {
 public:
  struct PoolData {
    std::string name;  // an editor label
    engine::Prefab prefab;
    int count = 0;
  };
  std::vector<PoolData> pools;

  void Start() override;
  // The editor step: each entry is labelled with its template's name.
  void Validate();
};
