// The start-up load and the reload over a data folder: which records come
// from where, and which files are written when.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/FileText.h"
#include "engine/core/GameObject.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MiscLockID.h"
#include "save/actor/ActorData.h"
#include "save/progress/EventStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/StatisticsData.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"
#include "tests/save/support/PresetContent.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using namespace UserDatas;
using Files = std::vector<std::string>;

// Runs the manager's Load and Reload as coroutines over a temporary content folder and save
// folder, then checks the live records and the exact list of files written. A start writes the
// unlock record three times: twice before the other unique records and once after them. The order
// is part of the expectation, since the lists are compared element by element. Later cases damage
// or remove the preset and look at what the load falls back to, and the last test loads the game's
// own content.
const Files kStartUpWrites{"Localfiles/UnlockData.twp", "Localfiles/UnlockData.twp", "Localfiles/ActorData.twp",
                           "Localfiles/ConfigData.twp", "Localfiles/StatisticsData.twp", "Localfiles/UnlockData.twp"};

class LoadFlow : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // The preset has to be in the folder before the store opens it.
    tw::test::PresetContent::Write(content);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  }

  // Runs a routine of the manager to its end.
  void Run(engine::Routine (UserDataManager::*step)()) {
    UserDataManager* manager = UserDataManager::Ins();
    ASSERT_NE(manager, nullptr);
    bool done = false;
    // The wrapper sets the flag only after the nested routine has finished, because the code
    // behind a co_yield runs when the yielded routine is done.
    manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
      co_yield (manager->*step)();
      done = true;
    }));
    // The limit of 100 frames turns a routine that hangs into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 100 && !done; ++frame) Step();
    ASSERT_TRUE(done);
  }

  // Only the save files among the written ones.
  Files TakeSaveWrites() {
    Files saves;
    // Taking the list also empties it, so each call reports only the writes since the last one.
    // Searching backwards from position 0 can match only at the very start of the path, which
    // makes this a prefix test.
    for (std::string& path : TakeWritten())
      if (path.rfind("Localfiles/", 0) == 0) saves.push_back(std::move(path));
    return saves;
  }

  tw::test::TempContent content;
};

TEST_F(LoadFlow, AFirstStartMakesEveryRecordFromThePresetAndWritesOnlyTheFourUniqueFiles) {
  Run(&UserDataManager::Load);

  EXPECT_TRUE(UserData::IsInitialized());
  EXPECT_EQ(TakeSaveWrites(), kStartUpWrites);
  for (const char* file : {"ActorData", "ConfigData", "StatisticsData", "UnlockData"})
    EXPECT_TRUE(folder.Exists(std::string("Localfiles/") + file + ".twp")) << file;
  EXPECT_EQ(UserData::Statistics()->RanchCount, 8) << "the preset's 7, plus this launch";
  EXPECT_EQ(UserData::Actor()->TP, 1000);

  // Keyed records exist in memory only.
  for (int song : {1, 2, 3, 233, 235})
    for (int d = 0; d < 4; ++d)
      EXPECT_NE(ResultFiles::Ins().Load(ResultKey(ID::SongID(song), ID::DifficultID(d)), false), nullptr) << song;
  // Song 4 is not among the preset's songs, so no record was made for it and the lookup gives
  // null.
  EXPECT_EQ(ResultFiles::Ins().Load(ResultKey(ID::SongID(4), ID::DifficultID::Easy), false), nullptr);
  EXPECT_NE(EventStatusFiles::Ins().Load(EventStatusKey(ID::EventID(800)), false), nullptr);
  Files stored;
  // The folder is listed after the lookups above, so this also shows that looking up keyed records
  // put no file on disk.
  UserData::FindFiles("Localfiles", stored);
  EXPECT_EQ(stored, (Files{"Localfiles/ActorData.twp", "Localfiles/ConfigData.twp", "Localfiles/StatisticsData.twp",
                           "Localfiles/UnlockData.twp"}));

  // The unlock record is complete and the rules were applied.
  UnlockData& unlock = *UserData::Unlock();
  // The size is asserted first because entries 0 and 4 are read right after. The five entries
  // match the five songs looked up above, from 1 to 235.
  ASSERT_EQ(unlock.Songs.size(), 5u);
  EXPECT_EQ(unlock.Songs[0].SongID, ID::SongID(1));
  EXPECT_EQ(unlock.Songs[4].SongID, ID::SongID(235));
  // Actors, maps and misc locks get an entry for each ID, locked ones included; whether one is
  // open is a separate question, asked below.
  EXPECT_EQ(unlock.Actors.size(), static_cast<std::size_t>(ID::ActorID::Count()));
  EXPECT_EQ(unlock.Maps.size(), static_cast<std::size_t>(ID::MapID::Count()));
  EXPECT_EQ(unlock.Misc.size(), static_cast<std::size_t>(ID::MiscLockID::Count()));
  EXPECT_TRUE(unlock.IsUnlocked(ID::SongID(1), ID::DifficultID::Normal));
  EXPECT_FALSE(unlock.IsUnlocked(ID::SongID(1), ID::DifficultID::Hard));
  EXPECT_TRUE(unlock.IsUnlocked(ID::ActorID::Marbelle));
  EXPECT_TRUE(unlock.IsUnlocked(ID::ActorID::Pelwyn));
  EXPECT_FALSE(unlock.IsUnlocked(ID::ActorID(2)));
  EXPECT_TRUE(unlock.IsUnlocked(ID::MapID::Main_00));
  EXPECT_TRUE(unlock.IsUnlocked(ID::MapID::Main_01));
  EXPECT_FALSE(unlock.IsUnlocked(ID::MapID::All));
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadFlow, ASecondStartReadsWhatTheFirstWroteAndCountsOneLaunchMore) {
  Run(&UserDataManager::Load);
  // SetTP writes the actor file at once, which adds the seventh entry to the list checked next.
  UserData::Actor()->SetTP(1500);
  EXPECT_EQ(TakeSaveWrites(), (Files{"Localfiles/UnlockData.twp", "Localfiles/UnlockData.twp",
                                     "Localfiles/ActorData.twp", "Localfiles/ConfigData.twp",
                                     "Localfiles/StatisticsData.twp", "Localfiles/UnlockData.twp",
                                     "Localfiles/ActorData.twp"}));
  // A best result is written when it is made, by itself.
  auto best = ResultFiles::Ins().Create(ResultKey(ID::SongID(2), ID::DifficultID::Hard));
  best->Score = 900000;
  ResultFiles::Ins().Save(ResultKey(ID::SongID(2), ID::DifficultID::Hard), best);
  EXPECT_EQ(TakeSaveWrites(), Files{ResultKey(ID::SongID(2), ID::DifficultID::Hard).FilePath()});

  // Loading again in the same process plays the second start. It writes the same list as the
  // first, so the keyed result on file is read but not written again.
  Run(&UserDataManager::Load);
  EXPECT_EQ(TakeSaveWrites(), kStartUpWrites);
  // The first start stored 8, and this one counts from the file and not from the preset: 8 + 1 =
  // 9.
  EXPECT_EQ(UserData::Statistics()->RanchCount, 9);
  EXPECT_EQ(UserData::Actor()->TP, 1500);
  EXPECT_EQ(ResultFiles::Ins().Load(ResultKey(ID::SongID(2), ID::DifficultID::Hard), false)->Score, 900000);
  // Easy has a file of its own that was not written, so it still has the default score although
  // Hard of the same song was saved.
  EXPECT_EQ(ResultFiles::Ins().Load(ResultKey(ID::SongID(2), ID::DifficultID::Easy), false)->Score, 0);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(LoadFlow, AReloadReadsTheFilesAgainAndWritesNothing) {
  Run(&UserDataManager::Load);
  UserData::Actor()->SetTP(2000);
  // The result is dropped on purpose: the call clears the writes of the load and of SetTP, so that
  // the check after the reload sees the reload's writes alone.
  TakeSaveWrites();
  UserData::Actor()->TP = 5;  // a change in memory only

  Run(&UserDataManager::Reload);
  EXPECT_TRUE(TakeSaveWrites().empty());
  // The 5 set in memory is gone and the 2000 that SetTP wrote is back.
  EXPECT_EQ(UserData::Actor()->TP, 2000);
  EXPECT_EQ(UserData::Statistics()->RanchCount, 8) << "a reload counts no launch";

  // Without the unique files the preset's defaults become live.
  std::filesystem::remove_all(folder / "Localfiles");
  Run(&UserDataManager::Reload);
  EXPECT_TRUE(TakeSaveWrites().empty());
  EXPECT_EQ(UserData::Actor()->TP, 1000);
  // 7 is the preset's own number, without the extra launch that a start would add.
  EXPECT_EQ(UserData::Statistics()->RanchCount, 7);
  EXPECT_FALSE(folder.Exists("Localfiles"));
}

TEST_F(LoadFlow, WithoutThePresetNothingIsLoadedOrWrittenAndTheLoadStillEnds) {
  content.Write("catalog.json", R"({"assets": [], "resources": [], "scenes": []})");
  // The store was opened in SetUp with the full catalog, so it is opened again to take up the
  // empty one.
  ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
  // Run asserts that the routine finished, which covers the claim that the load still ends.
  Run(&UserDataManager::Load);
  EXPECT_FALSE(UserData::IsInitialized());
  EXPECT_TRUE(TakeSaveWrites().empty());
  EXPECT_GE(log->Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(UserDataManager::Ins()->DefaultUserData(), nullptr);
}

TEST_F(LoadFlow, ABrokenDefaultRecordOnAFirstStartIsLoggedAndTheCodeDefaultsAreUsed) {
  // The live records exist once per process, so each case starts a fresh one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string catalog = *engine::ReadFileText(content.Dir() + "/catalog.json");
  const std::string unlockType = "\"type\": \"UserDatas.SO.UnlockDataSO\"";
  std::string swapped = catalog;
  // Only the type named in the catalog changes. The asset's file stays as it was, so the unlock
  // default is found but has the wrong type.
  swapped.replace(swapped.find(unlockType), unlockType.size(), "\"type\": \"UserDatas.SO.StatisticsDataSO\"");
  struct Case {
    const char* what;
    const char* file;
    std::string text;
    // An intact statistics default gives 7 + 1 = 8. Where that default is lost, the count starts
    // from the code's 0 and ends at 1.
    int ranchCount;  // after the launch is counted
    const char* logged;
  } cases[] = {
      {"an unlock default of another type", "catalog.json", swapped, 8,
       "UnlockData has no default record; its code defaults are used."},
      {"a statistics default that does not parse", "UserData/StatisticsDataSO.asset.json", "{\"Record\": ", 1,
       "StatisticsData has no default record; its code defaults are used."},
      {"a preset naming no statistics default", "UserData/UserDataPreset.asset.json",
       R"({"Actor": "UserData/ActorDataSO", "Config": "UserData/ConfigDataSO", "Statistics": "UserData/Nowhere",
           "Unlock": "UserData/UnlockDataSO"})",
       1, "StatisticsData has no default record; its code defaults are used."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole preset is written afresh each round, so the file broken by the previous case is
    // whole again before the next one is broken.
    tw::test::PresetContent::Write(content);
    content.Write(c.file, c.text);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    // The child reports its verdict twice, as exit code and as text, and both must match. The null
    // checks come first, so the count is read only from records that exist. The text is flushed by
    // hand because _Exit skips the normal shutdown.
    EXPECT_EXIT(
        {
          Run(&UserDataManager::Load);
          bool live = UserData::Actor() && UserData::Config() && UserData::Statistics() && UserData::Unlock();
          bool ok = live && UserData::Statistics()->RanchCount == c.ranchCount &&
                    log->Contains(engine::LogLevel::Error, c.logged) && folder.Exists("Localfiles/UnlockData.twp");
          std::fprintf(stderr, "%s\n", ok ? "started on code defaults" : "not as expected");
          std::fflush(stderr);
          std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "started on code defaults");
  }
}

}  // namespace

namespace {

// The game's own content holds the preset at the manager's address.
class ContentPreset : public tw::test::UserDataTest {};

TEST_F(ContentPreset, TheGamesContentGivesEveryDefaultRecord) {
  ASSERT_TRUE(engine::AssetStore::Current()->Open(tw::test::ContentDir()));
  UserDataManager* manager = UserDataManager::Ins();
  bool done = false;
  // The same wrapper as in LoadFlow::Run, repeated here because this fixture does not derive from
  // LoadFlow.
  manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
    co_yield manager->Load();
    done = true;
  }));
  for (int frame = 0; frame < 100 && !done; ++frame) Step();
  ASSERT_TRUE(done);
  const std::shared_ptr<UserDatas::UserDataPreset>& preset = manager->DefaultUserData();
  // Asserted and not just expected, since the lines below read through the pointer.
  ASSERT_NE(preset, nullptr);
  EXPECT_NE(preset->Actor, nullptr);
  EXPECT_NE(preset->Config, nullptr);
  EXPECT_NE(preset->Statistics, nullptr);
  EXPECT_NE(preset->Unlock, nullptr);
  EXPECT_NE(preset->SongData, nullptr);
  EXPECT_NE(preset->ScoreResult, nullptr);
  EXPECT_NE(preset->SongStatistics, nullptr);
  EXPECT_NE(preset->ActorStatus, nullptr);
  EXPECT_NE(preset->ActorPair, nullptr);
  EXPECT_NE(preset->MapStatus, nullptr);
  EXPECT_TRUE(UserData::IsInitialized());
  // One launch on top of the content's own default, which therefore starts at 0; the 7 seen in the
  // other tests belongs to the test preset.
  EXPECT_EQ(UserData::Statistics()->RanchCount, 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

}  // namespace
