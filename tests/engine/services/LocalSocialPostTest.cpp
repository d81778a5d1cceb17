/*
 * Runs sign-in, session restore and posting on the local social provider, whose posts land as
 * numbered files in Outbox/Posts. The calls return tasks that finish in the next frame, so each
 * goes through Done before its result or error is read. Posting needs a sign-in first.
 */
#include "engine/services/LocalSocialPost.h"

#include <gtest/gtest.h>

#include "engine/services/OnlineServices.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::ServiceErrorCode;

class LocalSocialPostTest : public tw::test::RuntimeTest {
 protected:
  // Steps one frame, which must be enough to finish the task, so Result and Error can be read at
  // once.
  template <class T>
  engine::ServiceTask<T> Done(engine::ServiceTask<T> task) {
    Step();
    EXPECT_TRUE(task.IsDone());
    return task;
  }
  engine::SocialPostService& Service() { return engine::OnlineServices::Get().SocialPost(); }
  tw::test::TempDataFolder data;
  // The length 8 covers just the PNG signature. What follows is no real picture, so a post may be
  // judged by its first bytes only.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR-and-the-rest";
};

TEST_F(LocalSocialPostTest, SignInIsRememberedAndRestored) {
  EXPECT_TRUE(Done(Service().RestoreSession()).Result().IsEmpty());
  auto signedIn = Done(Service().SignIn()).Result();
  EXPECT_EQ(signedIn.userId, "local");
  EXPECT_EQ(signedIn.userName, "Player");
  EXPECT_EQ(engine::Preferences::GetString(engine::LocalSocialPost::kUserIdKey), "local");

  // The new provider has no memory of the sign-in, so the user must come from what was stored.
  engine::OnlineServices::Get().SetSocialPost(std::make_unique<engine::LocalSocialPost>());
  auto restored = Done(Service().RestoreSession()).Result();
  EXPECT_EQ(restored.userId, "local");
  EXPECT_EQ(restored.userName, "Player");
}

TEST_F(LocalSocialPostTest, PostsGoToTheOutboxAsTextAndPicture) {
  EXPECT_EQ(Done(Service().Post("まだ", png)).Error().code, ServiceErrorCode::NotSignedIn);
  Done(Service().SignIn());
  EXPECT_TRUE(Done(Service().Post("曲をクリア！", png)).IsSucceeded());
  EXPECT_TRUE(Done(Service().Post("てすと", "")).IsSucceeded());

  // The post refused before sign-in used up no number, so the first accepted one is 0001.
  EXPECT_EQ(data.Read("Outbox/Posts/0001.txt"), "曲をクリア！");
  EXPECT_EQ(data.Read("Outbox/Posts/0001.png"), png);
  EXPECT_EQ(data.Read("Outbox/Posts/0002.txt"), "てすと");
  EXPECT_FALSE(data.Exists("Outbox/Posts/0002.png"));

  EXPECT_EQ(Done(Service().Post("x", "GIF89a")).Error().code, ServiceErrorCode::InvalidArgument);
  EXPECT_EQ(Done(Service().Post("", "")).Error().code, ServiceErrorCode::InvalidArgument);
  EXPECT_FALSE(data.Exists("Outbox/Posts/0003.txt"));
}

}  // namespace
