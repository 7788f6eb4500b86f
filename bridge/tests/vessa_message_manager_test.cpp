/*
 * Feeds the message manager the host's text commands and checks the game calls, log lines and
 * outgoing messages that result. A command is a list of fields split at '|', the first being its
 * word. A table runs good and bad forms against a freshly opened game whose controller records its
 * calls and can be told to throw. The later tests follow what the table does not show: scene
 * loads, client state, sound volume and the messages sent to the host.
 */
#include "bridge/vessa_message_manager.h"

#include "bridge/global_variables.h"
#include "bridge/tests/bridge_fixture.h"
#include "engine/audio/audio_listener.h"

namespace {

using bridge_test::BridgeTest;

struct Row {
  const char* command;
  // The controller method that throws for this row, or empty for none. The failing call is still
  // recorded, so it appears in calls as well.
  const char* failIn;
  std::vector<std::string> calls;
  // The log lines after "Message(Android) => .." and "handle => |..|"; a line ending in '*' matches as a prefix.
  std::vector<std::string> logs;
};

// Words are case-sensitive: "Training" and "LAUNCH" do nothing, like an empty command. Spare
// fields are ignored, as in "training|extra". StopSound comes before the launch fields are read,
// so a bare "launch" still makes that call. A score may have spaces and a plus sign, so " +7 " is
// 7; text, or a number beyond 32 bits, is logged and becomes -1, and the challenge still starts. A
// score field that is absent stops the command before the game is called.
const Row kRows[] = {
    {"launch|kelp_hoop|prod", "", {"StopSound"}, {}},
    {"launch|kelp_hoop", "", {"StopSound"}, {}},
    {"launch", "", {"StopSound"}, {"error Failure in host command: *"}},
    {"launch|no_such_game|prod", "", {"StopSound"}, {"error No scene entry for the game 'no_such_game'"}},
    {"launch|kelp_hoop", "StopSound", {"StopSound"}, {"error Failure in host command: *"}},
    {"challenge|abc|12", "", {"LaunchChallenge"}, {"info INIT", "info TARGET_SCORE => 12", "info CHALLENGE_ID => abc"}},
    {"challenge|abc| +7 ", "", {"LaunchChallenge"}, {"info INIT", "info TARGET_SCORE => 7", "info CHALLENGE_ID => abc"}},
    {"challenge|abc|x",
     "",
     {"LaunchChallenge"},
     {"info INIT", "error The target score 'x' is not a 32-bit integer", "info TARGET_SCORE => -1",
      "info CHALLENGE_ID => abc"}},
    {"challenge|abc|99999999999",
     "",
     {"LaunchChallenge"},
     {"info INIT", "error The target score '99999999999' is not a 32-bit integer", "info TARGET_SCORE => -1",
      "info CHALLENGE_ID => abc"}},
    {"challenge|abc",
     "",
     {},
     {"info INIT", "error the command has no field 2", "error Crash Launcher / Cant launch game in Launcher"}},
    {"challenge|abc|3",
     "LaunchChallenge",
     {"LaunchChallenge"},
     {"info INIT", "info TARGET_SCORE => 3", "info CHALLENGE_ID => abc", "error LaunchChallenge failed",
      "error Crash Launcher / Cant launch game in Launcher"}},
    {"training", "", {"LaunchTrainning"}, {}},
    {"training|extra", "", {"LaunchTrainning"}, {}},
    {"training", "LaunchTrainning", {"LaunchTrainning"}, {"error [Crash] launch training in Launcher"}},
    {R"(powers|{"powers":[{"type":"power_1","value":5}]})", "", {"InitPowers"}, {}},
    {"powers|{not json", "", {}, {"error [Crash] failed on power parsing"}},
    {"powers", "", {}, {"error [Crash] failed on power parsing"}},
    {R"(powers|{"powers":[]})", "InitPowers", {"InitPowers"}, {"error [Crash] failed on power parsing"}},
    {"names|Ann|Bob", "", {"SetNames(Ann,Bob)"}, {}},
    {"names|Ann", "", {}, {"error [Crash] launch training in Launcher"}},
    {"settings|sound|on", "", {}, {}},
    {"settings|sound|loud", "", {}, {"error [Crash] failed on edit sound settings"}},
    {"settings|music|off", "", {}, {}},
    {"settings|sound", "", {}, {"error Failure in host command: *"}},
    {"settings", "", {}, {"error Failure in host command: *"}},
    {"appInBackground", "", {"AppInBackground"}, {}},
    {"appInBackground", "AppInBackground", {"AppInBackground"}, {"error [Crash] launch appInBackground in Launcher"}},
    {"appOnResume", "", {"AppOnResume"}, {}},
    {"appOnResume", "AppOnResume", {"AppOnResume"}, {"error AppOnResume failed"}},
    {"retry", "", {}, {}},
    {"language|fr", "", {}, {}},
    {"Training", "", {}, {}},
    {"LAUNCH|kelp_hoop", "", {}, {}},
    {"", "", {}, {}},
};

bool Matches(const std::string& line, const std::string& want) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test on
  // the text before the star. An empty expectation matches just an empty line, and is tested first
  // because back() needs a character.
  if (!want.empty() && want.back() == '*') return line.rfind(want.substr(0, want.size() - 1), 0) == 0;
  return line == want;
}

TEST_F(BridgeTest, EveryCommandRowMakesItsCallsAndLogLines) {
  InstallGames(rt, bridge_test::TestGames());
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.command);
    // Opened again for each row, since rows may load another scene or change the client.
    Open("drifty_kelp");
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    // Opening the game may already have recorded calls and lines. Both are cleared, and the
    // failure is armed only now, so that the row sees just its own command.
    controller->calls.clear();
    controller->failIn = row.failIn;
    lines.clear();
    Command(row.command);
    EXPECT_EQ(controller->calls, row.calls);
    // Takes the text up to the first bar, "launch" from "launch|kelp_hoop|prod". Without a bar,
    // find gives npos and the whole command is the word.
    std::string word = std::string(row.command).substr(0, std::string(row.command).find('|'));
    // Guards the two reads and the begin() + 2 below.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("info Message(Android) => ") + row.command);
    EXPECT_EQ(lines[1], "info handle => |" + word + "|");
    std::vector<std::string> rest(lines.begin() + 2, lines.end());
    // The sizes must agree before the lines are compared in pairs by index.
    ASSERT_EQ(rest.size(), row.logs.size()) << (rest.empty() ? "" : rest.back());
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_TRUE(Matches(rest[i], row.logs[i])) << rest[i];
  }
}

TEST_F(BridgeTest, LaunchStoresTheEnvironmentAndLoadsTheGame) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  Command("launch|kelp_hoop");
  // With no third field the environment is "debug". It is stored during the command, while the
  // scene changes in the next frame.
  EXPECT_EQ(GlobalVariables::Get<std::string>("environnement"), "debug");
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  Command("launch|drifty_kelp|prod");
  EXPECT_EQ(GlobalVariables::Get<std::string>("environnement"), "prod");
}

TEST_F(BridgeTest, LaunchFromTheLauncherNeedsNoController) {
  InstallGames(rt, bridge_test::TestGames());
  // The launcher has no game controller whose sound could be stopped, and the launch must still go
  // through.
  Open("Launcher");
  Command("launch|kelp_hoop|prod");
  EXPECT_EQ(GlobalVariables::Get<std::string>("environnement"), "prod");
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
}

TEST_F(BridgeTest, ChallengeSetsTheClientBeforeTheGameAndMarksItInitialised) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  Command("challenge|c-1|x");
  auto* sdk = SDKController::Instance();
  EXPECT_EQ(sdk->challenge_id, "c-1");
  // The unreadable score becomes -1, yet the id is set and the client still counts as initialised.
  EXPECT_EQ(sdk->targetScore, -1);
  EXPECT_TRUE(sdk->SDKInitialized);
}

TEST_F(BridgeTest, ChallengeWithoutTargetSetsNothing) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  // Counting from 0 there is no field 2. It is read before the client is touched, so the id, the
  // score and the flag keep their initial values.
  Command("challenge|c-1");
  auto* sdk = SDKController::Instance();
  EXPECT_FALSE(sdk->challenge_id.has_value());
  EXPECT_EQ(sdk->targetScore, 0);
  EXPECT_FALSE(sdk->SDKInitialized);
}

TEST_F(BridgeTest, ChallengeInTheLauncherSetsTheClientButNotInitialised) {
  InstallGames(rt, bridge_test::TestGames());
  Open("Launcher");
  lines.clear();
  Command("challenge|c-2|9");
  auto* sdk = SDKController::Instance();
  EXPECT_EQ(sdk->challenge_id, "c-2");
  EXPECT_EQ(sdk->targetScore, 9);
  // The flag is set only after the game has taken the challenge. That step fails here, when the id
  // and score are already stored.
  EXPECT_FALSE(sdk->SDKInitialized);
  EXPECT_TRUE(Logged("info CHALLENGE_ID => c-2"));
  EXPECT_EQ(lines.back(), "error Crash Launcher / Cant launch game in Launcher");
  // One line is for the failure itself and one is the closing "Crash Launcher" line.
  EXPECT_EQ(CountStartingWith("error "), 2);
}

TEST_F(BridgeTest, PowersReplaceTheListOnlyWhenTheBodyParses) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  auto* controller = Controller();
  Command(R"(powers|{"powers":[{"type":"power_1","value":5},{"type":"power_2"}]})");
  ASSERT_EQ(controller->powers.size(), 2u);
  EXPECT_EQ(controller->powers[0].type, "power_1");
  EXPECT_EQ(controller->powers[0].value, 5);
  // A power without a value gets -1.
  EXPECT_EQ(controller->powers[1].value, -1);
  // An array at the top level and a text as a value are both refused, and the two powers from the
  // first command stay.
  Command("powers|[1,2]");
  Command(R"(powers|{"powers":[{"type":"power_1","value":"five"}]})");
  EXPECT_EQ(controller->powers.size(), 2u);
}

TEST_F(BridgeTest, APowerValueThatIsNoFiniteFloatIsRefused) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  auto* controller = Controller();
  // Just below the largest float, about 3.4028e38, so it is accepted.
  Command(R"(powers|{"powers":[{"type":"power_1","value":3.4e38}]})");
  ASSERT_EQ(controller->powers.size(), 1u);
  EXPECT_FLOAT_EQ(controller->powers[0].value, 3.4e38f);
  // The first three fit a double but not a float, and 1e400 fits neither. Each must be refused
  // rather than turned into infinity.
  for (const char* value : {"1e39", "-1e39", "3.5e38", "1e400"}) {
    lines.clear();
    controller->calls.clear();
    Command(std::string(R"(powers|{"powers":[{"type":"power_1","value":)") + value + "}]}");
    EXPECT_EQ(CountStartingWith("error [Crash] failed on power parsing"), 1) << value;
    EXPECT_TRUE(controller->calls.empty()) << value;
    ASSERT_EQ(controller->powers.size(), 1u) << value;
    // The list still holds the power from before, so a refused body changes nothing.
    EXPECT_FLOAT_EQ(controller->powers[0].value, 3.4e38f) << value;
  }
}

TEST_F(BridgeTest, SoundSettingSetsTheListenerVolume) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  Command("settings|sound|off");
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  // Neither an unknown value nor the music setting moves the volume, so it stays at 0.
  Command("settings|sound|loud");
  Command("settings|music|on");
  EXPECT_EQ(engine::AudioListener::Volume(), 0);
  Command("settings|sound|on");
  EXPECT_EQ(engine::AudioListener::Volume(), 1);
}

TEST_F(BridgeTest, RetryReloadsTheActiveSceneAndNotABundleScene) {
  InstallGames(rt, bridge_test::TestGames());
  Open("kelp_hoop");
  // The scene keeps its name over a reload, so a changed instance id is the proof.
  int64_t before = Controller()->GetInstanceID();
  Command("retry");
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "kelp_hoop");
  ASSERT_NE(Controller(), nullptr);
  EXPECT_NE(Controller()->GetInstanceID(), before);

  // This scene is built by a function and is not in the build list, so its index is -1. "retry"
  // has nothing to load by, logs that once and leaves the scene active.
  rt.scenes.LoadSceneFrom("bundle", bridge_test::BuildTestGame);
  rt.Tick();
  lines.clear();
  Command("retry");
  rt.Tick();
  EXPECT_EQ(rt.scenes.GetActiveScene().Name(), "bundle");
  EXPECT_EQ(CountStartingWith("error Scene with build index -1"), 1);
}

TEST_F(BridgeTest, OnMessageRaisesItsEventBeforeHandlingAndIosEntryDoesNot) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  auto* manager = VessaMessageManager::Instance();
  auto* controller = Controller();
  std::vector<std::string> seen;
  // Notes how many calls the game had received when the event came: "training:0" means the event
  // was raised before the command was handled.
  manager->OnMessage.Add([&](const std::string& text) { seen.push_back(text + ":" + std::to_string(controller->calls.size())); });
  controller->calls.clear();
  manager->onMessage("training");
  // Makes the iOS entry's line the first one, so it can be checked by index.
  lines.clear();
  // Handled like the other entry, as the second recorded call shows, but the event is not raised.
  manager->onRNMessage("appOnResume");
  EXPECT_EQ(seen, std::vector<std::string>{"training:0"});
  EXPECT_EQ(controller->calls, (std::vector<std::string>{"LaunchTrainning", "AppOnResume"}));
  EXPECT_EQ(lines[0], "info Message(iOS) => appOnResume");
}

TEST_F(BridgeTest, EventsGoToTheHostAndAFailingHostCallStaysContained) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  Controller()->SendUsedPower();
  EXPECT_EQ(events, std::vector<std::string>{"usedPower"});
  EXPECT_TRUE(Logged("info * UsedPower From Vessa *"));
  // Makes the host side throw. The exception must end inside the send, leaving one error line, so
  // that a game sending an event is not interrupted.
  rt.host.SetSink([](std::string_view) { throw std::runtime_error("java call failed"); });
  lines.clear();
  EXPECT_NO_THROW(VessaMessageManager::SendMessageToRN("gameReady"));
  EXPECT_EQ(CountStartingWith("error "), 1);
}

TEST_F(BridgeTest, EnvelopeIsNumberedAndPrefixed) {
  InstallGames(rt, bridge_test::TestGames());
  Open("drifty_kelp");
  auto* manager = VessaMessageManager::Instance();
  // Without a callback the sequence field is empty and no entry is kept for an answer.
  manager->SendMessageToRN(VessaMessage{"ping", {{"a", 1}}, nullptr});
  // With a callback the message is marked "start", and the callback waits in the map under the
  // message's id, here 2.
  manager->SendMessageToRN(VessaMessage{"ask", {}, [](const nlohmann::json&) {}});
  ASSERT_EQ(events.size(), 2u);
  ASSERT_EQ(events[0].rfind("@VessaMessage@", 0), 0u);
  // The prefix "@VessaMessage@" has 14 characters; the JSON begins right after it.
  auto first = nlohmann::json::parse(events[0].substr(14));
  auto second = nlohmann::json::parse(events[1].substr(14));
  EXPECT_EQ(first["id"], 1);
  EXPECT_EQ(first["seq"], "");
  EXPECT_EQ(first["data"]["a"], 1);
  EXPECT_EQ(second["id"], 2);
  EXPECT_EQ(second["seq"], "start");
  EXPECT_EQ(manager->waitCallbackMessageMap.count(2), 1u);
  EXPECT_EQ(manager->waitCallbackMessageMap.count(1), 0u);
  // The two messages took 1 and 2 from the same counter, so the next id is 3.
  EXPECT_EQ(VessaMessageManager::generateId(), 3);

  // A reply takes its id and name from the request and is marked "end", which lets the asking side
  // find what it belongs to.
  MessageHandler h = MessageHandler::Deserialize(R"({"id":7,"seq":"start","name":"ask","data":{"x":true}})");
  h.send({{"ok", true}});
  auto reply = nlohmann::json::parse(events.back().substr(14));
  EXPECT_EQ(reply["id"], 7);
  EXPECT_EQ(reply["seq"], "end");
  EXPECT_EQ(reply["name"], "ask");
  EXPECT_EQ(reply["data"]["ok"], true);
}

}  // namespace
