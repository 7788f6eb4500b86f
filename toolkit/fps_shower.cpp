#include "toolkit/fps_shower.h"

#include "engine/core/runtime.h"
#include "engine/format/format.h"

namespace {
// The engine keeps no vertical-sync setting: frames are paced by the runtime's step, as with sync off.
constexpr int kVSyncCount = 0;
}  // namespace

void FPSShower::Update() {
  engine::Text* label = fps.Get();
  if (!label) return;
  auto& rt = engine::Rt();
  const float smooth = rt.time.SmoothDeltaTime();
  // The small bias keeps a steady 1/60 s step, stored as a float, from reading as 59.
  const int frames = smooth > 0 ? static_cast<int>(1.0 / static_cast<double>(smooth) + 1e-3) : 0;
  engine::FormatInto(label->MutableText(), "FPS: {0} refreshRate:{1} vSync:{2}", frames, rt.screen.refreshRate,
                     kVSyncCount);
}
