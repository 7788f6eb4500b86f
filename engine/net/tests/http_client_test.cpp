/*
 * Runs HttpClient against a real server on loopback, which answers from its own thread. Transfers
 * move only when the runtime runs frames, so the tests pump frames until the request or the server
 * reaches the expected state. They cover delivery, failures, timeouts and the release of abandoned
 * requests.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/tests/loopback_server.h"

namespace {

using engine::HttpRequest;
using vessa_test::LoopbackServer;
using vessa_test::PumpUntil;

// rt is declared before http because the reference is obtained from it; each test gets a fresh
// runtime.
struct HttpClientTest : ::testing::Test {
  engine::Runtime rt;
  engine::HttpClient& http = rt.System<engine::HttpClient>();
};

TEST_F(HttpClientTest, PostsBodyAndHeadersToLoopback) {
  LoopbackServer server;
  auto req = http.Post(server.Base() + "/a/b", R"({"x":1})",
                       {{"Content-Type", "application/json"}, {"access_token", "tok"}});
  ASSERT_TRUE(PumpUntil(rt, [&] { return req->Done(); }));
  EXPECT_TRUE(req->Succeeded()) << req->error;
  EXPECT_EQ(req->responseCode, 200);
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].path, "/a/b");
  EXPECT_EQ(seen[0].body, R"({"x":1})");
  EXPECT_EQ(seen[0].contentType, "application/json");
  EXPECT_EQ(seen[0].accessToken, "tok");
  // A completed transfer leaves the list in the same frame that marks its request done.
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(HttpClientTest, EmptyBodyIsSentAsEmpty) {
  LoopbackServer server;
  auto req = http.Post(server.Base() + "/g", "", {});
  ASSERT_TRUE(PumpUntil(rt, [&] { return req->Done(); }));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].body, "");
}

TEST_F(HttpClientTest, HttpErrorFailsWithStatusLine) {
  LoopbackServer server;
  server.status = 500;
  auto req = http.Post(server.Base() + "/x", "", {});
  ASSERT_TRUE(PumpUntil(rt, [&] { return req->Done(); }));
  EXPECT_FALSE(req->Succeeded());
  EXPECT_EQ(req->responseCode, 500);
  // The line is expected without its trailing line break, which the header callback strips.
  EXPECT_EQ(req->error, "HTTP/1.1 500 Internal Server Error");
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
  auto req = http.Post("http://127.0.0.1:" + std::to_string(vessa_test::ClosedPort()) + "/x", "", {});
  ASSERT_TRUE(PumpUntil(rt, [&] { return req->Done(); }));
  EXPECT_FALSE(req->Succeeded());
  // The wording comes from libcurl, so only its presence is checked.
  EXPECT_FALSE(req->error.empty());
}

TEST_F(HttpClientTest, SilentServerNeverBlocksAFrameAndTimesOut) {
  LoopbackServer server;
  // Set before posting, since the server thread reads it when the request arrives.
  server.hang = true;
  http.timeoutSeconds = 0.3;
  auto req = http.Post(server.Base() + "/x", "", {});
  // Frames keep coming while the server holds the request: a blocking call would end it within one frame.
  int frames = 0;
  bool done = PumpUntil(rt, [&] {
    ++frames;
    return req->Done();
  });
  ASSERT_TRUE(done);
  EXPECT_FALSE(req->Succeeded());
  // Each frame sleeps at least 1 ms, so 0.3 seconds allows up to about 300 frames; 10 leaves room
  // for a slow machine.
  EXPECT_GT(frames, 10);
}

TEST_F(HttpClientTest, UnreachableNetworkAndBadSchemeFailAtOnceWithoutSending) {
  LoopbackServer server;
  std::vector<std::string> started;
  http.requestStarted.Add([&](std::string_view m, std::string_view url, std::string_view) {
    started.push_back(std::string(m) + " " + std::string(url));
  });
  rt.application.internetReachable = false;
  auto offline = http.Post(server.Base() + "/x", "", {});
  // Reachability is read inside Post, so the next two requests can fail only because of their
  // URLs.
  rt.application.internetReachable = true;
  auto relative = http.Post("/challenges/1/start", "", {});
  auto other = http.Post("file:///etc/passwd", "", {});
  for (auto* r : {&offline, &relative, &other}) {
    EXPECT_TRUE((*r)->Done());
    EXPECT_EQ((*r)->error, "Cannot connect to destination host");
  }
  // Gives a wrongly queued transfer some frames in which to reach the server.
  rt.RunFrames(3);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(started.size(), 3u);
  EXPECT_EQ(started[1], "POST /challenges/1/start");
}

TEST_F(HttpClientTest, DroppingTheHandleReleasesTheTransfer) {
  LoopbackServer server;
  server.hang = true;
  auto req = http.Post(server.Base() + "/x", "", {});
  // Waiting for the server to see the request proves that it is in flight, held open by hang, when
  // the handle is dropped.
  ASSERT_TRUE(PumpUntil(rt, [&] { return !server.Requests().empty(); }));
  EXPECT_EQ(http.InFlight(), 1u);
  req.reset();
  // One frame is enough, as abandoned requests are released at the start of polling.
  rt.Tick();
  EXPECT_EQ(http.InFlight(), 0u);
}

}  // namespace
