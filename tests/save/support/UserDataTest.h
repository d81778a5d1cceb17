#pragma once
// A running headless game over a fresh data folder and a small catalogue:
// songs 1 to 3 and the two seasonal songs (p003, p005) are released, the
// other songs reserved; every character, world, lock, reward and product is
// released. Every atomic write of a file is recorded (Written), so a test
// can tell which files were written when.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/UserDataFolder.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/ContentStateID.h"
#include "masterdata/ids/SaveFileTypeID.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "save/userdata/UserData.h"
#include "tests/catalogue/support/ScopedTable.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

class UserDataTest : public RuntimeTest {
 protected:
  static inline const std::vector<int> kReleasedSongs{1, 2, 3, 233, 235};

  void SetUp() override {
    RuntimeTest::SetUp();
    UserData::IsInitialized(false);
    ID::SongID::MakeDisplayList();
    std::vector<std::shared_ptr<ID::SongInfo>> infos(ID::SongID::Count());
    for (int song : kReleasedSongs) {
      auto info = std::make_shared<ID::SongInfo>();
      info->Difficulty = DifInt(std::vector<std::int32_t>{30, 60, 95, 125});
      // Easy and Normal are open from the start; Hard and Awake are not.
      info->DefaultUnlockState = DifBool(std::vector<bool>{true, true, false, false});
      infos[static_cast<std::size_t>(song)] = info;
    }
    ID::SongID::SongInfos(infos);
    // These tests pin when the save layer writes: every write reaches the
    // disk, also one of bytes already there (which the file layer skips).
    previousSkip = engine::FileSystem::SetSkipUnchangedWrites(false);
    previousHook = engine::FileSystem::SetBeforeRenameHook(
        [this](const std::filesystem::path&, const std::filesystem::path& target) {
          written.push_back(std::filesystem::relative(target, folder.Path()).generic_string());
        });
  }
  void TearDown() override {
    engine::FileSystem::SetBeforeRenameHook(previousHook);
    engine::FileSystem::SetSkipUnchangedWrites(previousSkip);
    ID::SongID::SongInfos(std::vector<std::shared_ptr<ID::SongInfo>>(ID::SongID::Count()));
    ID::SongID::DisplayList({});
    RuntimeTest::TearDown();
  }

  // The files written since the last call, in order, and forgets them.
  std::vector<std::string> TakeWritten() {
    std::vector<std::string> out = std::move(written);
    written.clear();
    return out;
  }

  TempDataFolder folder;
  ScopedTable<ID::SaveFileTypeID> kinds{[](int n, ID::SaveFileTypeRecord& row) {
    if (n < 0) return;
    row.Directory = ID::SaveFileTypeID(n).EnumName();
    row.Extension = "twk";
  }};
  ScopedTable<ID::SongID> songs{[](int n, ID::SongRecord& row) {
    bool released = false;
    for (int song : kReleasedSongs) released = released || song == n;
    row.ReleaseStateID = released ? ID::ContentStateID::Release : ID::ContentStateID::Reserved;
    row.Title = n >= 0 ? "Song " + std::to_string(n) : "";
  }};
  std::vector<std::string> written;

 private:
  engine::FileSystem::BeforeRenameHook previousHook;
  bool previousSkip = true;
};

}  // namespace tw::test
