#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class VessaMessageManager;

// Developer tool: hands one host command to the message manager when the scene starts.
class ScriptTestingEnvironnement : public engine::Behaviour {
 public:
  engine::Ref<VessaMessageManager> umm;
  std::string message = "launch|kelp_hoop|prod";

  void Start() override;
};
