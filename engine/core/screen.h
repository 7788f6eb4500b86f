#pragma once

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The virtual screen: pixels with the origin at the bottom left.
struct Screen {
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  int width = 1080;
  int height = 1920;
  int refreshRate = 60;
  float dpi = 420;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = kSystemSetting;
};

struct Application {
  int targetFrameRate = -1;
  int vSyncCount = 0;
  bool isPlaying = true;
  bool isFocused = true;
  bool isPaused = false;
  bool isQuitting = false;
  bool internetReachable = true;
};

}  // namespace engine
