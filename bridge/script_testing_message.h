#pragma once
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class VessaMessageManager;

// Developer tool: hands one host command to the message manager when the scene starts; for a challenge the
// target score is appended ("challenge|ID|" gives "challenge|ID|12").
class ScriptTestingMessage : public engine::Behaviour {
 public:
  engine::Ref<VessaMessageManager> umm;
  std::string message;
  int32_t scoreToReach = 12;
  bool isChallenge = false;

  void Start() override;
};
