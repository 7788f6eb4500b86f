/*
 * Exercises the challenge client against a local HTTP server and checks addresses, bodies, headers
 * and log lines. A test stores the backend settings, opens a scene with one client and calls its
 * match methods. Requests run across frames, so tests run frames until a log line or a request
 * appears. Match ends go out once the client is set up, and a flag for the player and one for the
 * ghost stop repeats.
 */
#include "bridge/sdk_controller.h"

#include <regex>

#include "bridge/backend_settings.h"
#include "bridge/global_variables.h"
#include "bridge/tests/bridge_fixture.h"
#include "engine/net/tests/loopback_server.h"

namespace {

using vessa_test::LoopbackServer;
using vessa_test::PumpUntil;

constexpr const char* kToken = "tok_0123456789abcdefghijklmnopqrstuvwxyzABCD";

struct SdkTest : bridge_test::BridgeTest {
  LoopbackServer server;
  SDKController* sdk = nullptr;

  void Settings(std::string prod, std::string dev, double timeout = 5) {
    SetBackendSettings(rt, {std::move(prod), std::move(dev), kToken, timeout});
  }
  // A scene with one client; environment and scene flag as given.
  void Open(std::optional<std::string> environment = std::nullopt, bool inProd = false,
            std::optional<std::string> challenge = "abc") {
    // With no environment given, the stored value is left as it is.
    if (environment) GlobalVariables::Set("environnement", *environment);
    rt.scenes.LoadSceneFrom("t", [this, inProd, challenge](engine::Scene& scene) {
      sdk = &engine::GameObject::Create(scene, "SDKController").AddComponent<SDKController>();
      sdk->inProd = inProd;
      sdk->challenge_id = challenge;
    });
    rt.Tick();
    rt.Tick();
  }
  int Errors() const { return CountStartingWith("error ERROR ::"); }
  // The token has to reach the server in its header but must not show in a log line, whether the
  // request succeeds or fails.
  bool NoTokenLogged() const {
    for (auto& l : lines)
      if (l.find(kToken) != std::string::npos) return false;
    return true;
  }
};

TEST_F(SdkTest, EnvironmentChoosesTheBaseUrl) {
  // "prod" and "debug" decide alone, whatever the scene flag says. With another word the flag
  // decides: "staging" gives the first address with inProd set and the second without.
  struct Case {
    std::optional<std::string> environment;
    bool inProd;
    const char* base;
  } cases[] = {{"prod", false, "https://p"}, {"debug", false, "https://d"}, {std::nullopt, false, "https://d"},
               {"debug", true, "https://d"}, {"staging", true, "https://p"}, {"staging", false, "https://d"}};
  Settings("https://p", "https://d");
  for (const auto& c : cases) {
    Open(c.environment, c.inProd);
    EXPECT_EQ(SDKController::StartChallengeUrl(), std::string(c.base) + "/challenges/abc/start");
    EXPECT_EQ(SDKController::EndChallengeUrl(), std::string(c.base) + "/challenges/abc/end");
    EXPECT_EQ(SDKController::GhostEndChallengeUrl(), std::string(c.base) + "/challenges/abc/ghost/end");
  }
}

TEST_F(SdkTest, ChallengeIdIsOnePathSegment) {
  Settings("https://p", "https://d");
  // Slashes, dots and the question mark are all encoded, so the id can neither add path segments,
  // climb with "..", nor start a query.
  Open("debug", false, "../../admin/x?y");
  EXPECT_EQ(SDKController::GhostEndChallengeUrl(), "https://d/challenges/%2E%2E%2F%2E%2E%2Fadmin%2Fx%3Fy/ghost/end");
  // A missing id does not throw; it leaves an empty segment between two slashes.
  Open("debug", false, std::nullopt);
  EXPECT_EQ(SDKController::StartChallengeUrl(), "https://d/challenges//start");
}

TEST_F(SdkTest, MatchStartPostsTheTimeWithBothHeadersAndClearsTheSentFlags) {
  Settings(server.Base() + "/prod", server.Base() + "/dev");
  Open("prod");
  // Set beforehand so that the checks below show StartMatch clearing them, which lets a new match
  // send its ends again.
  sdk->Match_End_Sent_Player = sdk->Match_End_Sent_Ghost = true;
  sdk->StartMatch();
  // Waits for the log line rather than the request, since the reply has to be handled too.
  ASSERT_TRUE(PumpUntil(rt, [&] { return Logged("info [VAZ SDK] :: Match Start"); }));
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/prod/challenges/abc/start");
  EXPECT_EQ(seen[0].contentType, "application/json");
  EXPECT_EQ(seen[0].accessToken, kToken);
  // The whole body must match: one UTC time with seven fraction digits and a Z, and no other
  // field.
  EXPECT_TRUE(std::regex_match(seen[0].body, std::regex(R"(\{"at":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}Z"\})")))
      << seen[0].body;
  EXPECT_FALSE(sdk->Match_End_Sent_Player);
  EXPECT_FALSE(sdk->Match_End_Sent_Ghost);
  EXPECT_TRUE(NoTokenLogged());
}

TEST_F(SdkTest, MatchEndIsSentOnceAfterTheChallengeIsSetUp) {
  rt.clock.SetUtcTicks(*engine::WallClock::ParseIso8601("2026-12-18T03:21:32.1234567Z"));
  Settings(server.Base(), server.Base());
  Open("debug");
  // Before setup this call sends nothing and leaves the flag clear, so it does not use up the one
  // allowed end.
  sdk->EndMatch(3);
  rt.RunFrames(5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(sdk->Match_End_Sent_Player);

  sdk->GetArgumentsData();
  sdk->EndMatch(7);
  // Blocked by the flag that the call before it set; the score stays 7.
  sdk->EndMatch(8);
  ASSERT_TRUE(PumpUntil(rt, [&] { return Logged("info [VAZ SDK] :: Match End"); }));
  // Gives a second request, if one had been started, time to reach the server.
  rt.RunFrames(5);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/challenges/abc/end");
  // These 34 characters stop just before the seconds. The clock starts at 03:21:32, so a few
  // seconds passing before the send do not change them.
  EXPECT_EQ(seen[0].body.substr(0, 34), R"({"score":7,"at":"2026-12-18T03:21:)");
  EXPECT_TRUE(std::regex_match(seen[0].body, std::regex(R"(\{"score":7,"at":"[-0-9]{10}T[:0-9]{8}\.\d{7}Z"\})")));
  EXPECT_TRUE(Logged("info " + seen[0].body));
  EXPECT_EQ(sdk->Score, 7);
}

TEST_F(SdkTest, GhostEndIsSentOnceWithAnEmptyBody) {
  Settings(server.Base(), server.Base());
  Open("debug");
  sdk->GhostEndMatch();
  rt.RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
  // Opens the gate directly, without reading the arguments, to show that this flag is what the
  // ghost end depends on.
  sdk->SDKInitialized = true;
  sdk->GhostEndMatch();
  sdk->GhostEndMatch();
  ASSERT_TRUE(PumpUntil(rt, [&] { return Logged("info [VAZ SDK] :: Match Ghost End"); }));
  rt.RunFrames(5);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/challenges/abc/ghost/end");
  EXPECT_EQ(seen[0].body, "");
  EXPECT_EQ(seen[0].accessToken, kToken);
}

TEST_F(SdkTest, EndRequestsWaitForTheNextReachabilityCheck) {
  Settings(server.Base(), server.Base());
  // Set before the client exists, so its first check finds no network. It keeps that answer until
  // its next check, although the network is back right after the two calls.
  rt.application.internetReachable = false;
  Open("debug");
  sdk->GetArgumentsData();
  sdk->GhostEndMatch();
  sdk->EndMatch(4);
  rt.application.internetReachable = true;
  rt.RunSeconds(4.5);  // the check runs every 5 real seconds
  EXPECT_TRUE(server.Requests().empty());
  ASSERT_TRUE(PumpUntil(rt, [&] { return server.Requests().size() == 2; }));
  // Two requests at the server do not mean that both replies were handled, so this waits for their
  // log lines, in either order.
  ASSERT_TRUE(PumpUntil(rt, [&] { return Logged("info [VAZ SDK] :: Match Ghost End") && Logged("info [VAZ SDK] :: Match End"); }));
  EXPECT_GE(rt.time.RealtimeSinceStartup(), 5.0);
}

TEST_F(SdkTest, EachFailureLogsOneErrorAndIsNotRetried) {
  struct Case {
    const char* name;
    int status;
    bool hang;
    bool refused;
  } cases[] = {{"500", 500, false, false}, {"silent", 200, true, false}, {"refused", 200, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case, so its request count starts at zero.
    LoopbackServer local;
    local.status = c.status;
    local.hang = c.hang;
    // Nothing listens on the closed port, so the connection is refused and the local server sees
    // no request.
    std::string base = c.refused ? "http://127.0.0.1:" + std::to_string(vessa_test::ClosedPort()) : local.Base();
    Settings(base, base, 0.3);
    Open("debug");
    sdk->GetArgumentsData();
    // Errors counts the lines gathered so far, so those of the previous case have to go first.
    lines.clear();
    sdk->GhostEndMatch();
    // A server that holds the request lets frames go on until the time limit: nothing blocks a frame.
    int frames = 0;
    ASSERT_TRUE(PumpUntil(rt, [&] {
      ++frames;
      return Errors() > 0;
    }));
    if (c.hang) {
      EXPECT_GT(frames, 10);
    }
    // At least 60 ms of real time over 30 frames, in which a retry would show as a second error or
    // request.
    for (int i = 0; i < 30; ++i) {
      rt.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(local.Requests().size(), c.refused ? 0u : 1u);
    // The flag stays set after a failure, which is what keeps this end from being sent again.
    EXPECT_TRUE(sdk->Match_End_Sent_Ghost);
    if (c.status == 500) {
      EXPECT_TRUE(Logged("error ERROR ::HTTP/1.1 500 Internal Server Error"));
    }
    EXPECT_TRUE(NoTokenLogged());
  }
}

TEST_F(SdkTest, WithoutABaseUrlNothingIsSentAndOneErrorIsLogged) {
  Open("prod");
  std::vector<std::string> started;
  // No server can see this request, so the address is taken from the client's start event. It is
  // copied into a string, as the view need not outlive the call.
  rt.System<engine::HttpClient>().requestStarted.Add(
      [&](std::string_view, std::string_view url, std::string_view) { started.emplace_back(url); });
  sdk->StartMatch();
  rt.RunFrames(3);
  EXPECT_EQ(started, std::vector<std::string>{"/challenges/abc/start"});
  EXPECT_EQ(Errors(), 1);
  EXPECT_TRUE(Logged("error ERROR ::Cannot connect to destination host"));
}

TEST_F(SdkTest, RequestInFlightEndsWithItsScene) {
  // The server holds the reply and the time limit is 0, so the request is still open when the
  // scene changes.
  server.hang = true;
  Settings(server.Base(), server.Base(), 0);
  Open("debug");
  sdk->StartMatch();
  ASSERT_TRUE(PumpUntil(rt, [&] { return server.Requests().size() == 1; }));
  auto& http = rt.System<engine::HttpClient>();
  EXPECT_EQ(http.InFlight(), 1u);
  rt.scenes.LoadSceneFrom("next", [](engine::Scene&) {});
  rt.RunFrames(2);
  EXPECT_EQ(http.InFlight(), 0u);
  // A request dropped with its scene is not a failure and logs nothing.
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
