// Spending experience items: the counter's limit, the preview, and a use
// that either writes both records or, when a write fails, leaves both as
// they were, in memory and in the files.
#include "scenes/characters/growth/ExpItemUse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "masterdata/ids/ItemID.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"
#include "tests/save/support/KillMoments.h"
#include "tests/scenes/support/MenuSceneTest.h"

namespace {

using ActorSelect::ExpItemUse;
const ID::ActorID kExpActor = ID::ActorID::Marbelle;
const ID::ItemID kItem = ID::ItemID::Exp_01;
// Marbelle's experience table sums to 8740; an item grants 100.
constexpr int kAmount = 100;

class ExpItemUseTest : public tw::test::MenuSceneTest {
 protected:
  void TearDown() override {
    engine::FileSystem::SetBeforeRenameHook(previousHook);
    MenuSceneTest::TearDown();
  }
  static std::shared_ptr<UserDatas::ActorStatus> Status() {
    return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(kExpActor), true);
  }
  static std::shared_ptr<UserDatas::ItemStatus> Items() {
    return UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(kItem), true);
  }
  static void Own(int count) {
    Items()->Count = count;
    Items()->IsOwned = true;
    UserDatas::ItemStatusFiles::Ins().Save(UserDatas::ItemStatusKey(kItem));
  }
  // Writes to files under the folder fail (just before the rename) from now on.
  void FailWritesUnder(std::string folder) {
    previousHook = engine::FileSystem::SetBeforeRenameHook(
        [folder](const std::filesystem::path&, const std::filesystem::path& target) {
          if (target.string().find("/Localfiles/" + folder + "/") != std::string::npos)
            throw std::runtime_error("disk full");
        });
  }
  // What the files hold, read again from the data folder.
  void ReloadFromFiles() {
    engine::FileSystem::SetBeforeRenameHook(previousHook);
    engine::SaveFiles::ClearCache();
    LoadUserData();
  }
  engine::FileSystem::BeforeRenameHook previousHook;
};

struct PreviewCase {
  const char* what;
  int level;
  float exp, total;
  int owned, count;
  int maxUses;
  ExpItemUse::Preview preview;
};

TEST_F(ExpItemUseTest, TheCounterLimitAndThePreviewFollowTheTable) {
  ASSERT_EQ(ExpItemUse::Amount(), kAmount) << "the demo's item grants 100";
  const std::vector<PreviewCase> cases = {
      {"one item of one owned", 0, 0, 0, 1, 1, 1, {"01", "0%", "02", "0%"}},
      {"three items cross two levels", 0, 0, 0, 5, 3, 5, {"01", "0%", "03", "33%"}},
      {"part of a level", 2, 90, 330, 10, 1, 10, {"03", "50%", "04", "4%"}},
      {"more owned than the table can take: stops at the whole table", 0, 0, 0, 9999, 88, 88,
       {"01", "0%", "20", "100%"}},
      {"an over-full gauge shows as it is before, at most 100% after", 4, 390, 1000, 3, 1, 3,
       {"05", "150%", "06", "76%"}},
      {"the whole table gathered: nothing more to use", 19, 0, 8740, 3, 1, 0, {"20", "100%", "20", "100%"}},
  };
  for (const PreviewCase& c : cases) {
    SCOPED_TRACE(c.what);
    UserDatas::ActorStatus status;
    status.ActorID = kExpActor;
    status.Level = c.level;
    status.Exp = c.exp;
    status.TotalExp = c.total;
    EXPECT_EQ(ExpItemUse::MaxUses(status, c.owned, kAmount), c.maxUses);
    const ExpItemUse::Preview p = ExpItemUse::PreviewOf(status, c.count, kAmount);
    EXPECT_EQ(p.BeforeLevel, c.preview.BeforeLevel);
    EXPECT_EQ(p.BeforePercentage, c.preview.BeforePercentage);
    EXPECT_EQ(p.AfterLevel, c.preview.AfterLevel);
    EXPECT_EQ(p.AfterPercentage, c.preview.AfterPercentage);
    EXPECT_EQ(status.Level, c.level) << "the previewed status is not touched";
  }
}

TEST_F(ExpItemUseTest, AUseSpendsTheItemsOnceAndWritesBothRecords) {
  Own(5);
  const ExpItemUse::Result r = ExpItemUse::Spend(kExpActor, 3);
  EXPECT_TRUE(r.Spent);
  EXPECT_EQ(r.BeforeLevel, 0);
  EXPECT_EQ(r.AfterLevel, 2);
  // Never more than owned.
  const ExpItemUse::Result rest = ExpItemUse::Spend(kExpActor, 10);
  EXPECT_TRUE(rest.Spent);
  ReloadFromFiles();
  EXPECT_EQ(Items()->Count, 0);
  EXPECT_TRUE(Items()->IsOwned);
  EXPECT_FLOAT_EQ(Status()->TotalExp, 500.0f);
  EXPECT_EQ(Status()->Level, 3);
  EXPECT_FALSE(ExpItemUse::Spend(kExpActor, 1).Spent) << "nothing left to spend";
}

TEST_F(ExpItemUseTest, AFailedWriteOfEitherRecordLosesNothing) {
  // The journal refused: nothing is spent. A record refused after it: the
  // use holds and the next start finishes it.
  struct Case {
    const char* failing;
    bool spent;
  };
  int items = 4;
  float exp = 0.0f;
  for (const Case c : {Case{"/Localfiles/SaveChange.twj", false}, Case{"/Localfiles/Actor/", true},
                       Case{"/Localfiles/Item/", true}}) {
    SCOPED_TRACE(c.failing);
    Own(items);
    const std::string failing = c.failing;
    previousHook = engine::FileSystem::SetBeforeRenameHook(
        [failing](const std::filesystem::path&, const std::filesystem::path& target) {
          if (target.string().find(failing) != std::string::npos) throw std::runtime_error("disk full");
        });
    const ExpItemUse::Result r = ExpItemUse::Spend(kExpActor, 2);
    EXPECT_EQ(r.Spent, c.spent);
    EXPECT_EQ(r.NotSaved, !c.spent);
    if (c.spent) {
      items -= 2;
      exp += 200.0f;
    }
    EXPECT_EQ(Items()->Count, items) << "in memory";
    EXPECT_FLOAT_EQ(Status()->TotalExp, exp);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ExpItems is"));
    log->Clear();
    ReloadFromFiles();
    EXPECT_EQ(Items()->Count, items) << "in the file";
    EXPECT_FLOAT_EQ(Status()->TotalExp, exp);
  }
}

// What a use of items changes, from the live records.
tw::test::Values UseRecords() {
  auto status = UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(kExpActor), true);
  return {{"items", UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(kItem), true)->Count},
          {"level", status->Level},
          {"exp", status->Exp},
          {"total exp", status->TotalExp}};
}

// The game killed at every moment of a use's writes, or the disk full from
// each of them on: the items and the experience are both spent and given,
// or neither, in memory as on file.
TEST_F(ExpItemUseTest, AKillOrAFullDiskLeavesTheUseWholeOrUndone) {
  Own(5);
  Status()->Save();
  const tw::test::ActionUnderTest use{[] { ExpItemUse::Spend(kExpActor, 3); },
                                      [&] {
                                        log->Clear();
                                        LoadUserData();
                                      },
                                      UseRecords};
  tw::test::ExpectKillsLeaveAllOrNothing(data.Path(), use);
  Own(5);
  tw::test::ExpectFullDiskLeavesAllOrNothing(data.Path(), use);
  log->Clear();
}

}  // namespace
