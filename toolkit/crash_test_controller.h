#pragma once
#include "engine/core/component.h"

// Provokes a failure for the crash and error reporting path (a screen button calls CrashApp).
class CrashTestController : public engine::MonoBehaviour {
 public:
  // Reads element -1 of an empty list: an out-of-range failure that the calling boundary reports.
  void CrashApp();
};
