// The remote configuration: a local answer opens the seasonal songs when its
// values match the deployment's settings; failures end offline, and an
// answer that comes before the user data waits for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/OnlineServices.h"
#include "engine/services/ServiceTask.h"
#include "save/online/RemoteConfigManager.h"
#include "save/online/RemoteConfigSO.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "tests/save/support/CodePreset.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using ID::DifficultID;
using ID::SongID;
using Files = std::vector<std::string>;

// The three values below reach the manager through SetSettings, and ExpectNoSecretLogged searches
// the log for the same constants, so a new setting that must stay out of the log belongs in both
// places.
constexpr const char* kEnvironment = "6f1d3c52-8a4e-4b7a-9d2f-0c5e7a1b2c3d";
// It has to contain a letter: the letter-case test turns it into upper case and relies on the
// result being a different string.
constexpr const char* kHashA = "3f786850e387550fdab836ed7e6dc881de23001b";
constexpr const char* kHashB = "89e6c98d92887913cadf06b2adb97f26cde4849b";

// Compared as a whole vector, so the order and the repetition count: the unlock record is expected
// twice, first and last of the five writes.
const Files kSeasonalWrites{"Localfiles/UnlockData.twp", "Localfiles/ActorData.twp", "Localfiles/ConfigData.twp",
                            "Localfiles/StatisticsData.twp", "Localfiles/UnlockData.twp"};

// A service whose answers the test scripts.
class ScriptedRemoteConfig : public engine::RemoteConfigService {
 public:
  // With these defaults a fetch succeeds but comes from the cache, which the manager treats as
  // offline while still using the values.
  engine::ConfigRequestStatus status = engine::ConfigRequestStatus::Success;
  engine::ConfigOrigin origin = engine::ConfigOrigin::Cached;
  // The transparent comparator std::less<> lets GetString look up a string_view without building a
  // std::string for it.
  std::map<std::string, std::string, std::less<>> values;
  bool failInitialize = false;
  std::string environment;

  void SetEnvironmentID(std::string_view id) override { environment = id; }
  bool IsInternetReachable() const override { return true; }
  // The task is already finished when it is returned, either failed or succeeded, so the script
  // needs no later step to complete it.
  engine::ServiceCall InitializeAsync() override {
    engine::ServiceTaskSource<std::monostate> source;
    if (failInitialize) source.Fail({engine::ServiceErrorCode::Network, "no route to the service"});
    else source.Succeed({});
    return source.Task();
  }
  bool IsSignedIn() const override { return true; }
  engine::ServiceCall SignInAnonymouslyAsync() override {
    engine::ServiceTaskSource<std::monostate> source;
    source.Succeed({});
    return source.Task();
  }
  // Both attribute arguments are ignored, and the event is raised before the call returns. A
  // listener that subscribes only after calling this would miss the answer.
  void FetchConfigs(const engine::Reflectable&, const engine::Reflectable&) override {
    engine::ConfigResponse response;
    response.requestStatus = status;
    response.requestOrigin = origin;
    // This text is one of the strings ExpectNoSecretLogged looks for, so logging the response body
    // makes those tests fail.
    response.body = "secret body";
    FetchCompleted.Invoke(response);
  }
  // A key that was not scripted gives the caller's fallback, which is how a test leaves a value
  // out of the answer.
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
  }
  std::string AssignmentId() const override { return "assignment"; }
  std::string ConfigType() const override { return "settings"; }
};

class RemoteConfig : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    SetSettings(kEnvironment, kHashA, kHashB);
  }
  // The settings object is shared through Ins() and outlives a single test. SetUp fills it and
  // TearDown empties it again, so that no test inherits the values of the one before.
  static void SetSettings(const char* environment, const char* hashA, const char* hashB) {
    ::SO::RemoteConfigSO& settings = *::SO::RemoteConfigSO::Ins();
    settings.EnvironmentID = environment;
    settings.Hash_A = hashA;
    settings.Hash_B = hashB;
  }
  void TearDown() override {
    SetSettings("", "", "");
    UserDataTest::TearDown();
  }

  // The result of TakeWritten is dropped on purpose: writes made while loading must not show up in
  // a later comparison with kSeasonalWrites.
  void LoadUserData() {
    UserData::LoadUserDatas(*tw::test::MakeCodePreset());
    TakeWritten();
  }
  // Steps at most ten frames and stops as soon as the manager has loaded. A request that never
  // ends therefore does not hang the test; it returns and the expectations on State fail. Tests
  // that script the service call Scripted first, so that the request meets it.
  RemoteConfigManager& Request() {
    RemoteConfigManager* manager = RemoteConfigManager::Ins();
    for (int frame = 0; frame < 10 && !manager->IsLoaded(); ++frame) Step();
    return *manager;
  }
  // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
  // where it is, so the test can go on changing the script while OnlineServices owns it.
  ScriptedRemoteConfig& Scripted() {
    auto provider = std::make_unique<ScriptedRemoteConfig>();
    ScriptedRemoteConfig& ref = *provider;
    engine::OnlineServices::Get().SetRemoteConfig(std::move(provider));
    return ref;
  }
  void ExpectNoSecretLogged() {
    for (const char* secret : {kEnvironment, kHashA, kHashB, "secret body"})
      EXPECT_FALSE(log->Contains(secret)) << secret;
  }
};

// The answer file holds the very values SetUp put into the settings. Hash_A belongs to p003 and
// Hash_B to p005, and a fresh local answer ends Online, unlike a cached one.
TEST_F(RemoteConfig, ALocalAnswerWithBothValuesOpensBothSongsAndWritesTheUserData) {
  LoadUserData();
  // The raw strings carry the inner quotes; the last piece is an ordinary literal that closes both
  // the string and the object.
  folder.Write("RemoteConfig.json", std::string(R"({"Hash_A": ")") + kHashA + R"(", "Hash_B": ")" + kHashB + "\"}");
  RemoteConfigManager& manager = Request();

  EXPECT_EQ(manager.State, RemoteConfigManager::eState::Online);
  EXPECT_TRUE(manager.IsSettingsExist());
  EXPECT_TRUE(manager.RemoteConfigs.IsOpen_Haloween2024);
  EXPECT_TRUE(manager.RemoteConfigs.IsOpen_Cristmas2024);
  EXPECT_EQ(manager.AppAttributes.Hash_A, kHashA);
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(SongID::p003, DifficultID::Hard));
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(SongID::p005, DifficultID::Easy));
  EXPECT_EQ(TakeWritten(), kSeasonalWrites);
  EXPECT_TRUE(log->Contains("[RemoteConfig] requestStatus : Success"));
  ExpectNoSecretLogged();
}

TEST_F(RemoteConfig, AValueThatDiffersOnlyInLetterCaseOrIsMissingOpensNothing) {
  LoadUserData();
  std::string upper = kHashA;
  // The cast to unsigned char is required, since toupper is undefined for a negative char.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Hash_B is left out altogether, so one answer covers both a value in the wrong case and a
  // missing one.
  folder.Write("RemoteConfig.json", R"({"Hash_A": ")" + upper + "\"}");
  RemoteConfigManager& manager = Request();
  EXPECT_EQ(manager.State, RemoteConfigManager::eState::Online);
  EXPECT_FALSE(manager.RemoteConfigs.IsOpen_Haloween2024);
  EXPECT_FALSE(manager.RemoteConfigs.IsOpen_Cristmas2024);
  EXPECT_EQ(manager.AppAttributes.Hash_B, "");
  EXPECT_FALSE(UserData::Unlock()->IsUnlocked(SongID::p003, DifficultID::Easy));
  EXPECT_EQ(TakeWritten(), kSeasonalWrites) << "the record is written also without a match";
}

TEST_F(RemoteConfig, WithoutComparisonValuesAnEmptyAnswerMatchesNothing) {
  LoadUserData();
  // Replaces what SetUp stored, before the request is made. Both sides are now empty, so a plain
  // comparison would call them equal; an empty setting must never count as a match.
  SetSettings(kEnvironment, "", "");
  folder.Write("RemoteConfig.json", R"({"Hash_A": "", "Hash_B": ""})");
  RemoteConfigManager& manager = Request();
  EXPECT_FALSE(manager.RemoteConfigs.IsOpen_Haloween2024);
  EXPECT_FALSE(manager.RemoteConfigs.IsOpen_Cristmas2024);
}

TEST_F(RemoteConfig, AFailedRequestGoesOfflineAndWritesNothing) {
  LoadUserData();  // no answer file: the local service fails the fetch
  RemoteConfigManager& manager = Request();
  EXPECT_EQ(manager.State, RemoteConfigManager::eState::Offline);
  EXPECT_FALSE(manager.IsSettingsExist());
  EXPECT_FALSE(manager.RemoteConfigs.IsOpen_Haloween2024);
  EXPECT_TRUE(TakeWritten().empty());
}

// The service fails in its first step, so FetchCompleted is never raised and the manager has to
// notice the failure from the task itself. The log line names the error code.
TEST_F(RemoteConfig, AFailureBeforeTheFetchIsLoggedAndGoesOffline) {
  LoadUserData();
  Scripted().failInitialize = true;
  RemoteConfigManager& manager = Request();
  EXPECT_EQ(manager.State, RemoteConfigManager::eState::Offline);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[RemoteConfig] request failed: Network"));
  EXPECT_TRUE(TakeWritten().empty());
}

// State follows the origin of the answer and not its success: a cached answer leaves the manager
// Offline, yet its values are compared and applied, with the same writes as online.
TEST_F(RemoteConfig, ACachedAnswerOpensTheSongsOfflineAndTheEnvironmentComesFromTheSettings) {
  LoadUserData();
  ScriptedRemoteConfig& service = Scripted();
  service.values = {{"Hash_A", kHashA}, {"Hash_B", kHashB}};
  RemoteConfigManager& manager = Request();
  EXPECT_EQ(service.environment, kEnvironment);
  EXPECT_EQ(manager.State, RemoteConfigManager::eState::Offline);
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(SongID::p003, DifficultID::Easy));
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(SongID::p005, DifficultID::Easy));
  EXPECT_EQ(TakeWritten(), kSeasonalWrites);
  ExpectNoSecretLogged();
}

// The flags of RemoteConfigs are set at once, but unlocking songs needs the loaded records, so
// that part is queued.
TEST_F(RemoteConfig, AnAnswerBeforeTheUserDataIsHeldUntilTheyHaveLoaded) {
  Scripted().values = {{"Hash_A", kHashA}};
  RemoteConfigManager& manager = Request();
  EXPECT_TRUE(manager.RemoteConfigs.IsOpen_Haloween2024);
  EXPECT_TRUE(manager.IsApplyQueued());
  EXPECT_TRUE(TakeWritten().empty()) << "nothing is written over records that are not loaded";

  // A call made too early must keep the queue; dropping it here would lose the unlock for this
  // run.
  manager.ApplyQueuedSettings();
  EXPECT_TRUE(manager.IsApplyQueued()) << "still not loaded";
  LoadUserData();
  // LoadUserData has emptied the list of writes, so what follows is the work of this call alone:
  // the same five writes as an answer that was applied directly.
  manager.ApplyQueuedSettings();
  EXPECT_FALSE(manager.IsApplyQueued());
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(SongID::p003, DifficultID::Normal));
  EXPECT_EQ(TakeWritten(), kSeasonalWrites);
}

}  // namespace
