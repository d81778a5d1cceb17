// A download on the conflict page while the game runs: the player's records
// in memory become those of the backup, so the next write keeps the backup.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/services/OnlineServices.h"
#include "engine/ui/CanvasGroup.h"
#include "save/actor/ActorData.h"
#include "cloud/CloudSyncDialog_Conflict.h"
#include "cloud/LocalBackup.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/save/support/PresetContent.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using CloudSync::CloudSyncDialog_Conflict;

// Preset content in a temporary folder and a local account stand behind the real save data
// classes, so a test can compare what is in memory with what is on disk.
class DownloadReload : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // The files have to be written before the store opens the folder.
    tw::test::PresetContent::Write(content);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    tw::test::InstallLocalAccount();
  }

  template <class Pred>
  void StepUntil(Pred pred) {
    // The condition is asked before each frame, so one that already holds costs none; 200 frames
    // is the limit.
    for (int frame = 0; frame < 200 && !pred(); ++frame) Step();
    ASSERT_TRUE(pred());
  }
  // Runs the start-up load of the player's data to its end.
  void LoadUserData() {
    // The coroutine sets this local through a reference, so the method waits for it before
    // returning.
    bool done = false;
    UserDataManager* manager = UserDataManager::Ins();
    manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
      co_yield manager->Load();
      done = true;
    }));
    StepUntil([&] { return done; });
  }
  // Finished is not enough: a task that ended in failure stops the check here.
  template <class Task>
  void Await(const Task& task) {
    StepUntil([&] { return task.IsDone(); });
    ASSERT_TRUE(task.IsSucceeded());
  }

  tw::test::TempContent content;
};

// The points tell the copies apart: 5 goes into the backup, 9 into the later local save. The
// download must bring 5 back into memory, and a save after it must write 5, not the 9 that was
// there.
TEST_F(DownloadReload, TheRestoredRecordsAreLiveBeforeAnythingWritesThem) {
  LoadUserData();
  ASSERT_TRUE(UserData::IsInitialized());
  auto& account = engine::OnlineServices::Get().Account();
  Await(account.SignUp("player@example.org", "correct-horse-77"));
  // The backup holds 5 points; the local data move on to 9.
  UserData::Actor()->TP = 5;
  UserData::Save();
  Await(account.Upload(CloudSync::LocalBackup::Collect(), "test"));
  UserData::Actor()->TP = 9;
  UserData::Save();

  auto* go = engine::GameObject::Create("Conflict");
  // Added first, so the group is already on the object when the page component arrives.
  go->AddComponent<engine::CanvasGroup>();
  auto* conflict = go->AddComponent<CloudSyncDialog_Conflict>();
  // The page is sent straight to its download state, without going through a choice by the player.
  conflict->GoNext(CloudSyncDialog_Conflict::eState::Download);
  StepUntil([&] { return conflict->IsDone(); });
  EXPECT_EQ(conflict->ExitCode, CloudSyncDialog_Conflict::eExitCode::Downloaded);

  EXPECT_EQ(UserData::Actor()->TP, 5) << "the game reads the restored files";
  UserData::Save();
  // Memory is set to a third value, so the 5 read after the reload can only come from the files.
  UserData::Actor()->TP = 0;
  UserDataManager* manager = UserDataManager::Ins();
  bool reread = false;
  manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield manager->Reload();
    reread = true;
  }));
  StepUntil([&] { return reread; });
  EXPECT_EQ(UserData::Actor()->TP, 5) << "the next write kept the backup's points";
}

}  // namespace
