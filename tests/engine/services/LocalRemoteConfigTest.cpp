/*
 * Drives the remote config service inside a test runtime, with RemoteConfig.json in the temporary
 * folder playing the part of the server's answer. Nothing completes inside the call that starts
 * it, so a test makes its request, steps a frame and only then looks at the outcome. The log is
 * checked too: neither the environment id nor text from a broken answer may appear in it.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/services/OnlineServices.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::ConfigOrigin;
using engine::ConfigRequestStatus;

// Passed for both arguments of FetchConfigs, as these tests have no attributes to send.
struct NoFields : engine::Reflectable {};

class LocalRemoteConfigTest : public tw::test::RuntimeTest {
 protected:
  engine::RemoteConfigService& Service() { return engine::OnlineServices::Get().RemoteConfig(); }

  // Fetches and steps until the answer arrives; the answer must not come inside the call.
  engine::ConfigResponse Fetch() {
    std::vector<engine::ConfigResponse> answers;
    Service().FetchCompleted += [&](const engine::ConfigResponse& r) { answers.push_back(r); };
    Service().FetchConfigs(NoFields{}, NoFields{});
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers.size(), 1u);
    // The listener refers to the local vector, so it must be gone before this returns, or a later
    // fetch would write to a dead object.
    Service().FetchCompleted.Clear();
    // A missing answer has already failed the size check; the default response only avoids calling
    // back() on an empty vector.
    return answers.empty() ? engine::ConfigResponse{} : answers.back();
  }

  tw::test::TempDataFolder data;
};

TEST_F(LocalRemoteConfigTest, AnonymousSignInSucceedsInALaterFrame) {
  auto& s = Service();
  EXPECT_TRUE(s.IsInternetReachable());
  EXPECT_FALSE(s.IsSignedIn());
  auto init = s.InitializeAsync();
  auto signIn = s.SignInAnonymouslyAsync();
  EXPECT_FALSE(signIn.IsDone());
  Step();
  EXPECT_TRUE(init.IsSucceeded());
  EXPECT_TRUE(signIn.IsSucceeded());
  EXPECT_TRUE(s.IsSignedIn());
}

TEST_F(LocalRemoteConfigTest, TheAnswerFileGivesSuccessFromRemoteAndItsValues) {
  data.Write("RemoteConfig.json", R"({"Hash_A": "0123456789abcdef0123456789abcdef01234567", "Level": 3})");
  Service().SetEnvironmentID("6f1c2a4e-0000-4000-8000-123456789abc");
  auto r = Fetch();
  EXPECT_EQ(r.requestStatus, ConfigRequestStatus::Success);
  EXPECT_EQ(r.requestOrigin, ConfigOrigin::Remote);
  EXPECT_NE(r.body.find("Hash_A"), std::string::npos);
  EXPECT_EQ(Service().GetString("Hash_A"), "0123456789abcdef0123456789abcdef01234567");
  EXPECT_EQ(Service().GetString("Hash_B", "none"), "none");
  // The file holds the number 3, which GetString gives as text, while an absent key such as Hash_B
  // gives the default passed in.
  EXPECT_EQ(Service().GetString("Level"), "3");
  for (const auto& e : log->Entries()) EXPECT_EQ(e.text.find("6f1c2a4e"), std::string::npos) << e.text;
}

TEST_F(LocalRemoteConfigTest, AMissingOrBrokenAnswerFileFails) {
  struct Case {
    const char* what;
    const char* file;  // null: no file
  } cases[] = {{"missing", nullptr}, {"truncated", R"({"Hash_A": "secretvalue)"}, {"not an object", "[1]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the file of an earlier round; remove does not fail when there is none.
    std::filesystem::remove(data / "RemoteConfig.json");
    if (c.file) data.Write("RemoteConfig.json", c.file);
    log->Clear();
    auto r = Fetch();
    EXPECT_EQ(r.requestStatus, ConfigRequestStatus::Failed);
    EXPECT_EQ(Service().GetString("Hash_A", "none"), "none");
    for (const auto& e : log->Entries()) EXPECT_EQ(e.text.find("secretvalue"), std::string::npos) << e.text;
  }
}

TEST_F(LocalRemoteConfigTest, AFetchPendingWhenTheProviderIsReplacedIsDropped) {
  data.Write("RemoteConfig.json", R"({"Hash_A": "x"})");
  Service().FetchConfigs(NoFields{}, NoFields{});
  // The fetch was queued by the provider that gives way here. The next step must neither fail on
  // it nor hand its values to the new provider.
  engine::OnlineServices::Get().SetRemoteConfig(std::make_unique<engine::LocalRemoteConfig>());
  EXPECT_NO_THROW(Step());
  EXPECT_EQ(Service().GetString("Hash_A", "none"), "none");
}

}  // namespace
