#pragma once
#include <string>

#include "engine/core/component.h"

// What a pickup does when the hero takes it.
class QEX_CollectableBase : public engine::MonoBehaviour {
 public:
  // The sound the effect plays.
  std::string sounds;

  virtual void Execute() {}
};
