/*
 * Reports a match to the backend: its start, the player's end with the score, and the ghost's end.
 * The URLs are built from the base URL and the challenge id, so both must be set before CreateUrls
 * runs. GetArgumentsData rebuilds them and opens the gate that the two end reports check. A loop
 * refreshes the network state, and the end requests wait for it before they go out.
 */
#include "bridge/sdk_controller.h"

#include <nlohmann/json.hpp>

#include "bridge/backend_settings.h"
#include "bridge/global_variables.h"
#include "engine/net/url.h"

namespace {

struct Urls {
  std::string start, end, ghostEnd;
};

engine::Log& Logger() { return engine::Rt().log; }

// Built outside the request routines: g++ 12 mishandles some temporaries inside coroutines.
std::string StartBody() { return nlohmann::ordered_json{{"at", engine::Rt().clock.Iso8601()}}.dump(); }
std::string EndBody(int32_t score) {
  // The ordered form keeps the keys as written, score before at; plain nlohmann::json would sort
  // them.
  return nlohmann::ordered_json{{"score", score}, {"at", engine::Rt().clock.Iso8601()}}.dump();
}

}  // namespace

SDKController::SDKController() {
  const BackendSettings& settings = GetBackendSettings(engine::Rt());
  access_token = settings.accessToken;
  prodUrl = settings.prodUrl;
  debugUrl = settings.debugUrl;
}

std::string& SDKController::StartChallengeUrl() { return engine::Rt().Statics<Urls>().start; }
std::string& SDKController::EndChallengeUrl() { return engine::Rt().Statics<Urls>().end; }
std::string& SDKController::GhostEndChallengeUrl() { return engine::Rt().Statics<Urls>().ghostEnd; }

void SDKController::Start() {
  std::optional<std::string> environment = GlobalVariables::Get<std::string>("environnement");
  // Any other value, or none, leaves inProd as it was.
  if (environment == "prod")
    inProd = true;
  else if (environment == "debug")
    inProd = false;
  // Must follow the choice above, because the base URL depends on inProd.
  CreateUrls();
  StartCoroutine(Reachability());
}

std::string SDKController::GetBaseUrl() const { return inProd ? prodUrl : debugUrl; }

void SDKController::CreateUrls() {
  // Escaping keeps a slash in the id from splitting the path. An id of 42 gives a start URL that
  // ends in /challenges/42/start.
  std::string prefix = GetBaseUrl() + "/challenges/" + engine::EncodePathSegment(challenge_id.value_or(""));
  StartChallengeUrl() = prefix + "/start";
  EndChallengeUrl() = prefix + "/end";
  GhostEndChallengeUrl() = prefix + "/ghost/end";
}

void SDKController::GetArgumentsData() {
  CreateUrls();
  SDKInitialized = true;
}

void SDKController::CheckNetworkReachability() { InternetReady = engine::Rt().application.internetReachable; }

void SDKController::StartMatch() { StartCoroutine(StartMatchRequest()); }

void SDKController::EndMatch(int32_t score) {
  if (!SDKInitialized || Match_End_Sent_Player) return;
  // Set before the request starts, so another call is ignored even while the first still waits for
  // the network.
  Match_End_Sent_Player = true;
  Score = score;
  StartCoroutine(EndMatchRequest());
}

void SDKController::GhostEndMatch() {
  if (!SDKInitialized || Match_End_Sent_Ghost) return;
  Match_End_Sent_Ghost = true;
  StartCoroutine(GhostEndMatchRequest());
}

engine::Routine SDKController::Reachability() {
  for (;;) {
    CheckNetworkReachability();
    co_await engine::WaitForSecondsRealtime(5);
  }
}

engine::HttpRequestHandle SDKController::Post(const std::string& url, std::string body) {
  return engine::Rt().System<engine::HttpClient>().Post(
      url, std::move(body), {{"Content-Type", "application/json"}, {"access_token", access_token}});
}

engine::Routine SDKController::StartMatchRequest() {
  engine::HttpRequestHandle request = Post(StartChallengeUrl(), StartBody());
  // The coroutine keeps the handle until it ends, so the raw pointer stays valid throughout the
  // wait.
  co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
  if (!request->Succeeded()) {
    Logger().Error("ERROR ::" + request->error);
    co_return;
  }
  // Only a successful start opens the next pair of end reports; after a failed one both flags stay
  // as they were.
  Match_End_Sent_Player = false;
  Match_End_Sent_Ghost = false;
  Logger().Info("[VAZ SDK] :: Match Start");
}

engine::Routine SDKController::EndMatchRequest() {
  // Built before the wait for the network, so the body holds the score and the time of the match
  // end, not those of the later sending.
  std::string body = EndBody(Score);
  Logger().Info(body);
  // The flag is refreshed every 5 real seconds, so a returning connection can take about that long
  // to be noticed here.
  co_await engine::WaitUntil([this] { return InternetReady; });
  engine::HttpRequestHandle request = Post(EndChallengeUrl(), std::move(body));
  co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
  if (!request->Succeeded()) {
    Logger().Error("ERROR ::" + request->error);
    co_return;
  }
  Logger().Info("[VAZ SDK] :: Match End");
}

engine::Routine SDKController::GhostEndMatchRequest() {
  co_await engine::WaitUntil([this] { return InternetReady; });
  engine::HttpRequestHandle request = Post(GhostEndChallengeUrl(), "");
  co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
  if (!request->Succeeded()) {
    Logger().Error("ERROR ::" + request->error);
    co_return;
  }
  Logger().Info("[VAZ SDK] :: Match Ghost End");
}
