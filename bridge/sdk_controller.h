#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/mono_singleton.h"
#include "engine/core/routine.h"
#include "engine/net/http_client.h"

// The scene's client of the match backend and the holder of the current challenge (its id and the opponent's
// target score). Each request is a POST with a JSON content type and the access token header, started at most
// once per sent flag, never retried, and logged; failures log one "ERROR ::" line. The base URLs and the token
// come from BackendSettings when the component is made.
class SDKController : public MonoSingleton<SDKController> {
 public:
  SDKController();

  std::string Game_ID = "drifty_kelp";
  std::string access_token;
  std::optional<std::string> challenge_id;
  std::optional<std::string> player_id;
  int32_t targetScore = 0;
  int32_t Score = 0;
  bool SDKInitialized = false;
  bool InternetReady = false;
  std::string prodUrl;
  std::string debugUrl;
  bool inProd = false;
  bool Match_End_Sent_Player = false;
  bool Match_End_Sent_Ghost = false;

  // Shared by all clients of the process; they keep their last values until rebuilt.
  static std::string& StartChallengeUrl();
  static std::string& EndChallengeUrl();
  static std::string& GhostEndChallengeUrl();

  // Reads the environment ("prod" / "debug"), builds the URLs and starts watching reachability.
  void Start() override;

  // The challenge id goes in as one escaped path segment.
  void CreateUrls();
  void GetArgumentsData();
  std::string GetBaseUrl() const;
  void CheckNetworkReachability();

  void StartMatch();
  void EndMatch(int32_t score);
  void GhostEndMatch();

 private:
  engine::Routine Reachability();
  engine::Routine StartMatchRequest();
  engine::Routine EndMatchRequest();
  engine::Routine GhostEndMatchRequest();
  engine::HttpRequestHandle Post(const std::string& url, std::string body);
};
