/*
 * Drives whole sessions the way a host does and checks what comes out: log lines, events, backend
 * requests and the bridge's state. Capture connects a session's three outputs to one Captured
 * record, which the tests compare after ticking. Some tests bring small games of their own, so
 * autoplay, the launch intent and the backend client can be checked without the real games.
 * Launches take several frames, so those tests tick a fixed number or until the first event.
 */
#include "host/common/host_session.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/backend_settings.h"
#include "bridge/generic_game_controller.h"
#include "bridge/sdk_controller.h"
#include "bridge/vessa_message_manager.h"
#include "host/common/launch_intent_adapter.h"
#include "engine/net/http_client.h"
#include "engine/net/tests/loopback_server.h"
#include "host/common/all_games.h"

namespace host {
namespace {

struct Captured {
  std::vector<std::string> logs;
  std::vector<std::string> events;
  std::vector<std::string> requests;
  // Picks the log lines that begin with the prefix, in logged order, so unrelated engine lines do
  // not disturb a comparison.
  std::vector<std::string> Starting(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto& l : logs)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

// The three callbacks write into c by reference, so c must stay in place while the session is
// sending output.
void Capture(HostSession& s, Captured& c) {
  s.SetLogSink([&c](engine::LogLevel, std::string_view text) { c.logs.emplace_back(text); });
  s.SetEventSink([&c](std::string_view text) { c.events.emplace_back(text); });
  s.SetRequestObserver([&c](std::string_view method, std::string_view url, std::string_view body) {
    c.requests.push_back(std::string(method) + " " + std::string(url) + " " + std::string(body));
  });
}

TEST(AllGames, EveryGameHasAUniqueIdASceneAndAnAutoplay) {
  std::set<std::string> ids, scenes;
  for (const GameEntry& g : AllGames()) {
    // insert reports false in second when the value is already there, so a repeated id fails with
    // its name.
    EXPECT_TRUE(ids.insert(g.id).second) << g.id;
    EXPECT_TRUE(scenes.insert(g.sceneName).second) << g.sceneName;
    // An empty function tests false, so this catches a game entry that leaves its builder unset.
    EXPECT_TRUE(g.build) << g.id;
    EXPECT_TRUE(g.attachAutoplay) << g.id;
  }
}

TEST(HostSession, BothEntryPointsKeepOneOrderBetweenFrames) {
  HostSession session{HostSettings{}};
  Captured c;
  Capture(session, c);
  session.OnMessage("language|a");
  session.OnRNMessage("language|b");
  session.OnMessage("language|c");
  // The first OnMessage has already opened the app and run a frame, but its text was queued after
  // that frame, so nothing is handled yet.
  EXPECT_TRUE(c.Starting("Message(").empty());
  session.Tick();
  // The labels show that each text kept its own entry point while all three shared one order:
  // Android, iOS, Android.
  EXPECT_EQ(c.Starting("Message("), (std::vector<std::string>{"Message(Android) => language|a",
                                                             "Message(iOS) => language|b",
                                                             "Message(Android) => language|c"}));
}

TEST(HostSession, BackendSettingsReachTheBridgeAndRequestsAreObservedWithoutTheToken) {
  HostSettings settings;
  settings.debugBaseUrl = "http://127.0.0.1:9/debug";
  settings.prodBaseUrl = "http://127.0.0.1:9/prod";
  settings.accessToken = "sekret-token";
  HostSession session{settings};
  Captured c;
  Capture(session, c);
  const BackendSettings& backend = GetBackendSettings(session.Runtime());
  EXPECT_EQ(backend.debugUrl, "http://127.0.0.1:9/debug");
  EXPECT_EQ(backend.prodUrl, "http://127.0.0.1:9/prod");
  EXPECT_EQ(backend.accessToken, "sekret-token");

  // With the network off the request cannot succeed, yet it must still be observed, because the
  // observer is told when a request starts.
  session.SetNetworkReachable(false);
  session.Runtime().System<engine::HttpClient>().Post("http://127.0.0.1:9/debug/x", "{\"a\":1}",
                                                      {{"Authorization", "sekret-token"}});
  session.Tick(2);
  // The token travels in a header, and the observer gets only method, URL and body, so the exact
  // match also shows that it stays out.
  EXPECT_EQ(c.requests, (std::vector<std::string>{"POST http://127.0.0.1:9/debug/x {\"a\":1}"}));
}

TEST(HostSession, SettingsWithControlCharactersAreRefusedWithoutNamingTheToken) {
  HostSettings settings;
  settings.accessToken = "abc\r\nX-Injected: yes";
  try {
    // The refusal comes from the constructor, so no session exists afterwards.
    HostSession session{settings};
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& e) {
    // The whole message is compared, which proves that it does not quote the token.
    EXPECT_STREQ(e.what(), "the access token holds a control character");
  }
  // The token is made valid again, so only the line break in the URL can cause the second refusal.
  settings.accessToken = "abc";
  settings.prodBaseUrl = "https://backend.example\r\nX-Injected: yes";
  EXPECT_THROW(HostSession{settings}, std::invalid_argument);
}

// A game of the test's own whose autoplay is one object, as the games make theirs (none for Off).
struct FakeAutoplay : engine::MonoBehaviour {
  AutoplayMode mode = AutoplayMode::Off;
};

std::vector<GameEntry> FakeGames() {
  return {{.id = "fake_game",
           .sceneName = "fake_scene",
           .build = [](engine::Scene&) {},
           .attachAutoplay = [](engine::Scene& scene, AutoplayMode mode) {
             // Off adds nothing. The session returns early for Off as well, so this guard only
             // keeps the entry correct when called on its own.
             if (mode == AutoplayMode::Off) return;
             engine::GameObject::Create(scene, "FakeAutoplay").AddComponent<FakeAutoplay>().mode = mode;
           }}};
}

// The modes of the autoplays that are playing.
std::vector<AutoplayMode> Playing(HostSession& session) {
  std::vector<AutoplayMode> modes;
  // The default search leaves out inactive objects, so a driver that has been switched off but not
  // yet destroyed is not counted as playing.
  for (auto* a : session.Runtime().FindObjectsOfType<FakeAutoplay>()) modes.push_back(a->mode);
  return modes;
}

TEST(HostSession, AutoplayFollowsEachNewGameSceneAndChangesInPlace) {
  using M = std::vector<AutoplayMode>;
  HostSession session{HostSettings{}, FakeGames()};
  Captured c;
  Capture(session, c);
  session.SetAutoplay(AutoplayMode::Play);
  session.Tick(2);
  // The mode is stored while the launcher shows, but there is no game scene to attach a driver to.
  EXPECT_EQ(Playing(session), M{}) << "the launcher is no game";
  session.OnMessage("launch|fake_game|debug");
  // Thirty frames leave time for the launch message to be handled and the game scene to load.
  session.Tick(30);
  EXPECT_EQ(Playing(session), M{AutoplayMode::Play});
  // A new mode replaces the old driver before the next frame.
  session.SetAutoplay(AutoplayMode::Power);
  // No tick lies between the change and this check: the old driver is already inactive and the new
  // one already attached.
  EXPECT_EQ(Playing(session), M{AutoplayMode::Power});
  session.SetAutoplay(AutoplayMode::Off);
  EXPECT_EQ(Playing(session), M{});
  session.Tick(2);
  // Passing true includes inactive objects, so zero means the drivers are really gone and not
  // merely switched off.
  EXPECT_EQ(session.Runtime().FindObjectsOfType<FakeAutoplay>(true).size(), 0u) << "old drivers are destroyed";
  // Off stays off in the next scene; on again follows it.
  session.OnMessage("retry");
  session.Tick(5);
  EXPECT_EQ(Playing(session), M{});
  // Attaches a driver to the current scene at once; the retry then loads a new scene. Finding
  // exactly one Play afterwards shows that the new scene got its own driver and the old one did
  // not linger.
  session.SetAutoplay(AutoplayMode::Play);
  session.OnMessage("retry");
  session.Tick(5);
  EXPECT_EQ(Playing(session), M{AutoplayMode::Play});
}

// A minimal game with the bridge's objects, so its scene reads the launch intent as a game scene does.
class ReadyController : public GenericGameController {
 public:
  // The event tells the tests that the scene has got as far as launching its game, so they can
  // stop ticking.
  void GameLaunched() override { VessaMessageManager::SendMessageToRN("gameReady"); }
};

std::vector<GameEntry> BridgedGame() {
  return {{.id = "bridged_game",
           .sceneName = "bridged_scene",
           .build = [](engine::Scene& scene) {
             engine::GameObject::Create(scene, "GameController").AddComponent<ReadyController>();
           },
           .attachAutoplay = [](engine::Scene&, AutoplayMode) {}}};
}

LaunchIntentReader Answer(LaunchExtraRead::Status status, std::string text, bool extrasFail = false) {
  // Captures by value, since the reader is called long after the arguments of Answer are gone.
  return [=](std::string_view key) {
    // The empty key is the probe for extras, so it is answered apart from real keys. With
    // extrasFail the probe itself fails and carries the text; otherwise extras exist and status
    // decides what a real key gives.
    if (key.empty())
      return extrasFail ? LaunchExtraRead{LaunchExtraRead::Status::ExtrasFailed, text}
                        : LaunchExtraRead{LaunchExtraRead::Status::Found, {}};
    return LaunchExtraRead{status, text};
  };
}

TEST(HostSession, TheLaunchIntentReachesTheBackendClientOfAGameScene) {
  using Status = LaunchExtraRead::Status;
  struct Case {
    const char* name;
    std::shared_ptr<LaunchIntent> intent;
    // Empty and absent are different results: a failed read of the key leaves an empty string,
    // while a missing key, failed extras or an unreachable intent leaves no value.
    std::optional<std::string> challengeId;
    const char* logged;  // an error line holding this, or none
  } cases[] = {
      {"map with the extra", std::make_shared<MapLaunchIntent>(std::map<std::string, std::string, std::less<>>{
                                 {"challenge_id", "c-42"}}),
       "c-42", nullptr},
      {"map without it", std::make_shared<MapLaunchIntent>(std::map<std::string, std::string, std::less<>>{
                             {"other", "x"}}),
       std::nullopt, nullptr},
      {"found", ReaderLaunchIntent(Answer(Status::Found, "c-7")), "c-7", nullptr},
      {"missing", ReaderLaunchIntent(Answer(Status::Missing, {})), std::nullopt, nullptr},
      {"read fails", ReaderLaunchIntent(Answer(Status::ReadFailed, "getString broke")), "", "getString broke"},
      {"extras fail", ReaderLaunchIntent(Answer(Status::Found, "getExtras broke", true)), std::nullopt,
       "getExtras broke"},
      {"intent unreachable",
       ReaderLaunchIntent([](std::string_view) -> LaunchExtraRead { throw std::runtime_error("no intent here"); }),
       std::nullopt, "no intent here"},
  };
  for (auto& c : cases) {
    HostSession session{HostSettings{}, BridgedGame()};
    Captured captured;
    std::vector<std::string> errors;
    Capture(session, captured);
    // Replaces the log sink set by Capture, so only error lines are kept here; events still go to
    // captured.
    session.SetLogSink([&errors](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    // Set before the launch message, so it is in place when the game scene reads it.
    session.SetLaunchIntent(c.intent);
    session.OnMessage("launch|bridged_game|debug");
    // Stops at the first event and gives up after 60 frames, so a launch that never gets ready
    // fails the next check instead of looping forever.
    for (int i = 0; i < 60 && captured.events.empty(); ++i) session.Tick();
    ASSERT_EQ(captured.events, (std::vector<std::string>{"gameReady"})) << c.name;
    SDKController* sdk = SDKController::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->challenge_id, c.challengeId) << c.name;
    bool found = false;
    for (auto& e : errors) found = found || (c.logged && e.find(c.logged) != std::string::npos);
    // Works both ways: an expected message must appear, and found must stay false when none is
    // expected.
    EXPECT_EQ(found, c.logged != nullptr) << c.name;
    // A case that expects no message must log no error of any kind, not just lack a known one.
    if (!c.logged) {
      EXPECT_TRUE(errors.empty()) << c.name << ": " << (errors.empty() ? "" : errors[0]);
    }
  }
}

// The backend client's own requests, answered, refused and unanswered: the token reaches the server's header and
// no log line.
TEST(HostSession, TheAccessTokenReachesTheBackendAndNoLogLine) {
  constexpr const char* kToken = "sekret-token-0123456789";
  struct Case {
    const char* name;
    int status;  // 0: nothing listens
    const char* logged;
  } cases[] = {
      {"answered", 200, "[VAZ SDK] :: Match "},
      {"refused", 500, "ERROR ::"},
      {"unanswered", 0, "ERROR ::"},
  };
  for (const Case& k : cases) {
    vessa_test::LoopbackServer server;
    // For the unanswered case the server's status does not matter, because the URL below points at
    // a closed port instead.
    server.status = k.status ? k.status : 200;
    HostSettings settings;
    // Both URLs get the same value, so the test does not depend on which of them the launch mode
    // selects.
    settings.debugBaseUrl = settings.prodBaseUrl =
        k.status ? server.Base() : "http://127.0.0.1:" + std::to_string(vessa_test::ClosedPort());
    settings.accessToken = kToken;
    HostSession session{settings, BridgedGame()};
    Captured c;
    Capture(session, c);
    session.OnMessage("launch|bridged_game|debug");
    for (int i = 0; i < 60 && c.events.empty(); ++i) session.Tick();
    // Ticked once before the match calls below, so the challenge has been handled by the time they
    // send their requests.
    session.OnMessage("challenge|c-1|5");
    session.Tick();
    SDKController* sdk = SDKController::Instance();
    ASSERT_NE(sdk, nullptr) << k.name;
    // These three calls produce the three requests, and so the three result lines, that are
    // counted below.
    sdk->StartMatch();
    sdk->EndMatch(7);
    sdk->GhostEndMatch();
    auto done = [&] {
      int lines = 0;
      for (auto& l : c.logs) lines += l.find(k.logged) != std::string::npos;
      // One matching line per request, whether success or error, means that all three have
      // finished.
      return lines == 3;
    };
    ASSERT_TRUE(vessa_test::PumpUntil(session.Runtime(), done, 10)) << k.name;
    EXPECT_EQ(c.requests.size(), 3u) << k.name;
    // With nothing listening there are no received headers to look at, so only the answered and
    // refused cases check them.
    if (k.status) {
      ASSERT_EQ(server.Requests().size(), 3u) << k.name;
      for (auto& seen : server.Requests()) EXPECT_EQ(seen.accessToken, kToken) << k.name << " " << seen.path;
    }
    // More lines than the three results were captured, so the token search below covers the rest
    // of the session's log too.
    EXPECT_GT(c.logs.size(), 3u) << k.name;
    for (auto& l : c.logs) EXPECT_EQ(l.find(kToken), std::string::npos) << k.name << ": " << l;
    // The observed requests are searched as well as the log, since a host may write them out.
    for (auto& r : c.requests) EXPECT_EQ(r.find(kToken), std::string::npos) << k.name << ": " << r;
  }
}

}  // namespace
}  // namespace host
