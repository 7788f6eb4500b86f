/*
 * Checks the per-runtime variable store and the component that copies the launch intent's
 * "challenge_id" extra into the client. FlakyIntent takes the place of the platform's intent, and
 * its fields steer what each read returns or throws. The fixture installs it on the runtime, loads
 * a scene with a client holding the id "old" and a reader, and ticks. The id left in the client
 * then tells which path the reader took.
 */
#include "bridge/data_native_app.h"
#include "bridge/global_variables.h"
#include "bridge/launch_intent.h"
#include "bridge/tests/bridge_fixture.h"

namespace {

struct GlobalVariablesTest : bridge_test::BridgeTest {};

TEST_F(GlobalVariablesTest, AbsentKeyIsEmptyLastSetWinsAndWrongTypeThrows) {
  EXPECT_FALSE(GlobalVariables::Get<std::string>("environnement").has_value());
  GlobalVariables::Set("environnement", std::string("prod"));
  GlobalVariables::Set("environnement", std::string("debug"));
  // An empty optional equals no value, so this also proves that the key is present.
  EXPECT_EQ(GlobalVariables::Get<std::string>("environnement"), "debug");
  GlobalVariables::Set("n", 3);
  EXPECT_THROW(GlobalVariables::Get<std::string>("n"), std::bad_any_cast);
  // A stored but empty std::any reads as absent for the asked type, where the int under "n"
  // throws.
  GlobalVariables::Set("empty", std::any());
  EXPECT_FALSE(GlobalVariables::Get<int>("empty").has_value());
}

TEST_F(GlobalVariablesTest, ValuesOutliveSceneChangesButNotTheProcess) {
  GlobalVariables::Set("k", std::string("v"));
  rt.scenes.LoadSceneFrom("other", [](engine::Scene&) {});
  rt.Tick();
  EXPECT_EQ(GlobalVariables::Get<std::string>("k"), "v");
  // Constructing a runtime makes it the current one, and reads go to the current runtime's store,
  // so "k" is not found.
  engine::Runtime other;
  EXPECT_FALSE(GlobalVariables::Get<std::string>("k").has_value());
  // Handed back while the other runtime still exists, so that whatever runs after the test works
  // on the fixture's own.
  rt.MakeCurrent();
}

// An intent whose reads can fail, as a JNI call can.
class FlakyIntent : public LaunchIntent {
 public:
  bool extras = true;
  bool failExtras = false;
  bool failString = false;
  std::optional<std::string> value;
  bool HasExtras() override {
    if (failExtras) throw std::runtime_error("getExtras failed");
    return extras;
  }
  std::optional<std::string> GetString(std::string_view) override {
    if (failString) throw std::runtime_error("getString failed");
    return value;
  }
};

struct DataNativeAppTest : bridge_test::BridgeTest {
  std::shared_ptr<FlakyIntent> intent = std::make_shared<FlakyIntent>();

  // Starts a game scene whose client holds "old" before the reader runs.
  SDKController* Start(bool install = true) {
    // The intent must be in place before the scene with the reader is loaded. With install false,
    // whatever was set earlier stays.
    if (install) SetLaunchIntent(rt, intent);
    rt.scenes.LoadSceneFrom("g", [](engine::Scene& scene) {
      engine::GameObject::Create(scene, "SDKController").AddComponent<SDKController>().challenge_id = "old";
      engine::GameObject::Create(scene, "DataNativeApp").AddComponent<DataNativeApp>();
    });
    rt.Tick();
    rt.Tick();
    return SDKController::Instance();
  }
};

TEST_F(DataNativeAppTest, ReadsTheChallengeIdExtra) {
  intent->value = "c-42";
  EXPECT_EQ(Start()->challenge_id, "c-42");
}

TEST_F(DataNativeAppTest, ExtrasWithoutTheKeyClearTheId) {
  // The intent has extras but its value is null, and that null is stored: "old" is replaced, not
  // kept.
  EXPECT_EQ(Start()->challenge_id, std::nullopt);
}

TEST_F(DataNativeAppTest, NoExtrasOrNoIntentLeaveTheId) {
  intent->value = "c-read";  // what a read of the extra would store
  intent->extras = false;
  EXPECT_EQ(Start()->challenge_id, "old");
  // An intent with the extra exists, but none is installed: nothing is read.
  intent->extras = true;
  // Removes the intent that the first Start installed; otherwise Start(false) would still find it.
  SetLaunchIntent(rt, nullptr);
  EXPECT_EQ(Start(false)->challenge_id, "old");
  // The same intent installed is read, so the two cases above did not read it.
  EXPECT_EQ(Start()->challenge_id, "c-read");
}

TEST_F(DataNativeAppTest, FailedReadsAreLogged) {
  intent->failExtras = true;
  // The failure comes before the string is read, so nothing is stored and "old" remains.
  EXPECT_EQ(Start()->challenge_id, "old");
  EXPECT_TRUE(Logged("error getExtras failed"));
  intent->failExtras = false;
  intent->failString = true;
  // A string read that throws ends as an empty id, unlike an absent key, which gives a null one.
  EXPECT_EQ(Start()->challenge_id, "");
  EXPECT_TRUE(Logged("error getString failed"));
}

TEST_F(DataNativeAppTest, MapIntentFromTheHost) {
  std::map<std::string, std::string, std::less<>> extras{{"challenge_id", "from-cli"}};
  MapLaunchIntent map(extras);
  EXPECT_TRUE(map.HasExtras());
  EXPECT_EQ(map.GetString("challenge_id"), "from-cli");
  EXPECT_EQ(map.GetString("other"), std::nullopt);
  // An empty map counts as having no extras.
  EXPECT_FALSE(MapLaunchIntent(std::map<std::string, std::string, std::less<>>()).HasExtras());
}

}  // namespace
