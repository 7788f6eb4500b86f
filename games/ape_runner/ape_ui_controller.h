#pragma once
#include "toolkit/mono_singleton.h"

namespace Vinebrook {

// The three match-state steps: ready, start, end.
class ApeUIController : public MonoSingleton<ApeUIController> {
 public:
  void SetReady();
  void LaunchGame();
  void SetGameOver();
};

}  // namespace Vinebrook
