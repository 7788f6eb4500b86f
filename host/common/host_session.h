#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/game_catalog.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "host/common/host_settings.h"
#include "bridge/launch_intent.h"

namespace host {

// One runtime with every game installed, driven the way a host app drives the library: commands into the two
// entry points, events, log lines and backend requests out. All calls come from one thread.
class HostSession {
 public:
  using EventSink = std::function<void(std::string_view text)>;
  using LogSink = std::function<void(engine::LogLevel level, std::string_view text)>;
  using RequestObserver = std::function<void(std::string_view method, std::string_view url, std::string_view body)>;

  // Hosts install every game; a test may bring its own.
  explicit HostSession(const HostSettings& settings);
  HostSession(const HostSettings& settings, std::vector<GameEntry> games);
  HostSession(const HostSession&) = delete;
  ~HostSession();

  engine::Runtime& Runtime() { return *rt_; }
  const engine::Runtime& Runtime() const { return *rt_; }

  // A sink that throws counts as a failed host call: logged, and the frame goes on. Without one (the default, or
  // null) no host is attached, and each event sent is logged as a warning instead.
  void SetEventSink(EventSink sink);
  // Without a log sink, lines go to standard error.
  void SetLogSink(LogSink sink);
  void SetRequestObserver(RequestObserver observer) { requestObserver_ = std::move(observer); }
  // Without one there is no launch intent to read (a platform without one).
  void SetLaunchIntent(std::shared_ptr<LaunchIntent> intent);

  // Opens the app on the launcher (one frame). The calls below that run the app open it first.
  void Open();

  // The entry points; the text is handled between frames, at the start of the next one.
  void OnMessage(std::string text);
  void OnRNMessage(std::string text);

  void Tick(int frames = 1);
  // The autoplay for the current game scene and each one loaded after.
  void SetAutoplay(AutoplayMode mode);
  AutoplayMode Autoplay() const { return autoplay_; }

  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();
  void SetNetworkReachable(bool reachable);
  bool Paused() const { return rt_->application.isPaused; }

 private:
  void OnSceneLoaded(engine::Scene& scene);
  void AttachAutoplay(engine::Scene& scene);
  void DetachAutoplay();

  std::unique_ptr<engine::Runtime> rt_;
  EventSink eventSink_;
  LogSink logSink_;
  RequestObserver requestObserver_;
  bool opened_ = false;
  AutoplayMode autoplay_ = AutoplayMode::Off;
  int gameSceneHandle_ = 0;
  const GameEntry* gameEntry_ = nullptr;
  // What the last attach added to the game scene, taken away when the mode changes.
  std::vector<engine::Ref<engine::GameObject>> autoplayObjects_;
};

}  // namespace host
