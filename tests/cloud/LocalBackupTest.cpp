// Restoring a backup over the local save data: the data become exactly the
// backup, or, when anything fails on the way, stay exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/UserDataFolder.h"
#include "cloud/LocalBackup.h"
#include "tests/support/TempDataFolder.h"

namespace {

namespace fs = std::filesystem;
using CloudSync::LocalBackup;

// Every file (with its bytes) and every folder under the data folder.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(entry.path(), root).generic_string();
    entries[name] = entry.is_directory() ? std::string("<folder>") : *engine::FileSystem::ReadAll(entry.path());
  }
  return entries;
}

class LocalBackupRestore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Local files the backup replaces, one it lacks, one in a sub-folder it
    // lacks, and data outside the save data that no restore touches.
    folder.Write("Localfiles/ActorData.twp", R"({"ActorData":{"TP":9}})");
    folder.Write("Localfiles/ConfigData.twp", R"({"ConfigData":{}})");
    folder.Write("Localfiles/OnlyLocal.twp", "local only");
    folder.Write("Localfiles/Result/Song_001.twk", "local result");
    folder.Write("Preferences.json", R"({"LastSelectedSongID":3})");
  }
  void TearDown() override {
    engine::FileSystem::SetBeforeRenameHook(nullptr);
    LocalBackup::SetMoveHook(nullptr);
  }

  tw::test::TempDataFolder folder;
  const engine::BackupData backup{{{"Localfiles/ActorData.twp", R"({"ActorData":{"TP":5}})"},
                                   {"Localfiles/ConfigData.twp", R"({"ConfigData":{"x":1}})"},
                                   {"Localfiles/MapStatus/Main_00.twk", "map"},
                                   {"Localfiles/StatisticsData.twp", "stats"}}};
};

TEST_F(LocalBackupRestore, TheSaveDataBecomeExactlyTheBackup) {
  LocalBackup::Restore(backup);
  const engine::BackupData after = LocalBackup::Collect();
  ASSERT_EQ(after.files.size(), backup.files.size()) << "local files the backup lacks are gone";
  for (std::size_t i = 0; i < after.files.size(); ++i) {
    EXPECT_EQ(after.files[i].path, backup.files[i].path);
    EXPECT_EQ(after.files[i].bytes, backup.files[i].bytes) << after.files[i].path;
  }
  EXPECT_FALSE(folder.Exists("Localfiles/Result")) << "a folder the backup lacks goes too";
  EXPECT_EQ(folder.Read("Preferences.json"), R"({"LastSelectedSongID":3})");
  for (std::string_view kept : {LocalBackup::kStagingFolder, LocalBackup::kAsideFolder})
    EXPECT_FALSE(folder.Exists(kept)) << "nothing is left beside the data";
}

// A failure while any one file of the backup is written, or at either move of
// the swap, leaves the data folder byte for byte as it was.
TEST_F(LocalBackupRestore, AFailureAnywhereLeavesTheDataFolderAsItWas) {
  const auto before = Snapshot(folder.Path());
  const int writes = static_cast<int>(backup.files.size());
  for (int failAt = 0; failAt < writes + 2; ++failAt) {
    SCOPED_TRACE("failure at step " + std::to_string(failAt));
    int step = 0;
    const auto failHere = [&](const fs::path&, const fs::path&) {
      if (step++ == failAt) throw std::runtime_error("disk full");
    };
    engine::FileSystem::SetBeforeRenameHook(failHere);
    LocalBackup::SetMoveHook(failHere);
    EXPECT_THROW(LocalBackup::Restore(backup), std::exception);
    EXPECT_EQ(step, failAt + 1) << "the restore stops at the failure";
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
  // The same restore without a failure then goes through.
  engine::FileSystem::SetBeforeRenameHook(nullptr);
  LocalBackup::SetMoveHook(nullptr);
  LocalBackup::Restore(backup);
  EXPECT_EQ(folder.Read("Localfiles/ActorData.twp"), R"({"ActorData":{"TP":5}})");
  EXPECT_FALSE(folder.Exists("Localfiles/OnlyLocal.twp"));
}

TEST_F(LocalBackupRestore, ABackupPathOutsideTheSaveDataChangesNothing) {
  const auto before = Snapshot(folder.Path());
  engine::BackupData evil = backup;
  evil.files.push_back({"Localfiles/../Preferences.json", "{}"});
  EXPECT_THROW(LocalBackup::Restore(evil), std::invalid_argument);
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

TEST_F(LocalBackupRestore, DataLeftAsideByACutOffRestoreComeBackFirst) {
  fs::rename(folder / "Localfiles", folder / LocalBackup::kAsideFolder);
  LocalBackup::SetMoveHook([](const fs::path&, const fs::path&) { throw std::runtime_error("disk full"); });
  EXPECT_THROW(LocalBackup::Restore(backup), std::exception);
  EXPECT_EQ(folder.Read("Localfiles/OnlyLocal.twp"), "local only") << "the data are back in their place";
  EXPECT_FALSE(folder.Exists(LocalBackup::kAsideFolder));
}

}  // namespace
