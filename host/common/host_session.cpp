/*
 * Owns one engine runtime and wires it to the host: the constructor connects log, request and
 * scene callbacks, then installs the games and the bridge. The launcher scene waits for the first
 * call that needs a running app, so sinks can be attached before any frame. Messages are queued
 * and handled by later ticks. Each scene load works out which game is showing and attaches the
 * chosen autoplay, and a mode change swaps the autoplay within the current scene.
 */
#include "host/common/host_session.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/net/http_client.h"
#include "host/common/all_games.h"
#include "host/common/bridge_hookup.h"

namespace host {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative char value, which
// bytes outside ASCII can be.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

HostSession::HostSession(const HostSettings& settings) : HostSession(settings, AllGames()) {}

HostSession::HostSession(const HostSettings& settings, std::vector<GameEntry> games)
    : rt_(std::make_unique<engine::Runtime>(settings.runtime)) {
  engine::Runtime& rt = *rt_;
  rt.MakeCurrent();
  if (settings.utcTicks) rt.clock.SetUtcTicks(*settings.utcTicks);

  rt.log.ClearSinks();
  // The callback looks at logSink_ for each line, so a sink set or removed later takes effect
  // without touching the runtime. It holds this, which stays valid because a session cannot be
  // copied.
  rt.log.AddSink([this](engine::LogLevel level, std::string_view text) {
    if (logSink_) {
      logSink_(level, text);
    } else {
      std::fprintf(stderr, "%s %.*s\n", engine::LogLevelName(level), static_cast<int>(text.size()), text.data());
    }
  });
  rt.System<engine::HttpClient>().requestStarted.Add(
      [this](std::string_view method, std::string_view url, std::string_view body) {
        if (requestObserver_) requestObserver_(method, url, body);
      });
  // Connected before any scene is loaded, so the launcher load in Open passes through it as well.
  rt.scenes.sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });

  InstallGames(rt, std::move(games));
  BridgeHookup hookup;
  hookup.debugBaseUrl = settings.debugBaseUrl;
  hookup.prodBaseUrl = settings.prodBaseUrl;
  hookup.accessToken = settings.accessToken;
  InstallBridge(rt, std::move(hookup));
}

void HostSession::Open() {
  if (opened_) return;
  // Set before the load and the tick, so a callback that calls into the session during them does
  // not open it a second time.
  opened_ = true;
  // The app opens on the launcher: one frame builds it, so the first command finds its bridge objects. It runs
  // on first use, once the host has attached its sinks.
  rt_->MakeCurrent();
  rt_->scenes.LoadScene(0);
  rt_->Tick();
}

HostSession::~HostSession() {
  rt_->MakeCurrent();
  // The runtime goes while the sinks and the observer are still alive. Left to member order, rt_
  // is declared first and would be destroyed last, and a line logged during shutdown would reach a
  // dead logSink_.
  rt_.reset();
}

void HostSession::SetEventSink(EventSink sink) {
  // An empty sink is passed on as null, not wrapped: a wrapper would look like an attached host
  // and throw on each event.
  eventSink_ = std::move(sink);
  if (eventSink_)
    rt_->host.SetSink([this](std::string_view text) { eventSink_(text); });
  else
    rt_->host.SetSink(nullptr);
}

void HostSession::SetLogSink(LogSink sink) { logSink_ = std::move(sink); }

void HostSession::SetLaunchIntent(std::shared_ptr<LaunchIntent> intent) {
  ::SetLaunchIntent(*rt_, std::move(intent));
}

void HostSession::OnMessage(std::string text) {
  Open();
  PostAndroidMessage(*rt_, std::move(text));
}

void HostSession::OnRNMessage(std::string text) {
  Open();
  PostIosMessage(*rt_, std::move(text));
}

void HostSession::Tick(int frames) {
  // Opening costs a frame of its own: the first Tick(2) on a fresh session runs three frames.
  Open();
  rt_->MakeCurrent();
  for (int i = 0; i < frames; ++i) rt_->Tick();
}

void HostSession::OnSceneLoaded(engine::Scene& scene) {
  // Cleared first, so a scene that matches no game, such as the launcher, leaves no game and no
  // autoplay objects behind.
  gameEntry_ = nullptr;
  gameSceneHandle_ = 0;
  autoplayObjects_.clear();
  for (const GameEntry& game : InstalledGames()) {
    // The scene name matches in any letter case, the id only exactly.
    if (EqualsIgnoringCase(scene.Name(), game.sceneName) || scene.Name() == game.id) {
      // Points into the installed list, so that list must stay in place while the session runs.
      gameEntry_ = &game;
      gameSceneHandle_ = scene.Handle();
      break;
    }
  }
  if (gameEntry_) AttachAutoplay(scene);
}

void HostSession::AttachAutoplay(engine::Scene& scene) {
  if (autoplay_ == AutoplayMode::Off) return;
  // The game does not report what it adds, so the root objects before and after are compared.
  // Autoplay has to live in new root objects: one placed under an existing object would not be
  // found by DetachAutoplay.
  const std::vector<engine::GameObject*> before = scene.GetRootGameObjects();
  gameEntry_->attachAutoplay(scene, autoplay_);
  for (engine::GameObject* root : scene.GetRootGameObjects())
    if (std::find(before.begin(), before.end(), root) == before.end()) autoplayObjects_.emplace_back(root);
}

void HostSession::DetachAutoplay() {
  for (auto& ref : autoplayObjects_) {
    // The reference gives null when the object is already gone, for instance destroyed by the game
    // itself.
    if (engine::GameObject* obj = ref.Get()) {
      // Inactive at once, so it plays no further frame before it is gone.
      obj->SetActive(false);
      engine::Destroy(obj);
    }
  }
  autoplayObjects_.clear();
}

void HostSession::SetAutoplay(AutoplayMode mode) {
  if (mode == autoplay_) return;
  autoplay_ = mode;
  // Outside a game the mode is only stored; OnSceneLoaded applies it when a game scene arrives.
  if (!gameEntry_) return;
  for (engine::Scene* scene : rt_->scenes.LoadedScenes()) {
    // The scene is found again by handle instead of being kept as a pointer, so a scene that has
    // since been unloaded is simply not found.
    if (scene->Handle() != gameSceneHandle_) continue;
    rt_->MakeCurrent();
    DetachAutoplay();
    AttachAutoplay(*scene);
  }
}

void HostSession::Pause(bool paused) {
  Open();
  rt_->Pause(paused);
}

void HostSession::Focus(bool focused) {
  Open();
  rt_->Focus(focused);
}

void HostSession::Quit() {
  Open();
  rt_->Quit();
}

void HostSession::SetNetworkReachable(bool reachable) { rt_->application.internetReachable = reachable; }

}  // namespace host
