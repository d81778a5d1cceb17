// The data folder is tried before the game starts; what cannot be written is
// told with the folder and the reason.
#include "app/DataFolderCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"
#include "tests/support/TempContent.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderCheckTest, AFolderThatCannotBeWrittenIsToldWithWhereAndWhy) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path& dir)> folder;
    bool refuseWrites;     // the storage layer refuses every write, as a read-only disk does
    const char* why;       // part of the message; none when the folder can be written
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& dir) { return dir / "data"; }, false, nullptr},
      {"a path naming a file", [](const fs::path& dir) {
         std::ofstream(dir / "file") << "x";
         return dir / "file";
       }, false, "(it is not a folder)"},
      {"a folder under a file", [](const fs::path& dir) {
         std::ofstream(dir / "file") << "x";
         return dir / "file" / "data";
       }, false, "(it cannot be created)"},
      {"a disk that refuses writes", [](const fs::path& dir) { return dir / "data"; }, true, "interrupted: read-only)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tw::test::TempContent temp;
    const fs::path folder = c.folder(fs::path(temp.Dir()));
    engine::UserDataFolder::SetPath(folder);
    auto previous = engine::FileSystem::SetBeforeRenameHook([&](const fs::path&, const fs::path&) {
      if (c.refuseWrites) throw engine::StorageWriteException("read-only");
    });
    const auto problem = DataFolderCheck::Problem();
    engine::FileSystem::SetBeforeRenameHook(previous);
    engine::UserDataFolder::ResetPath();
    if (!c.why) {
      EXPECT_FALSE(problem) << *problem;
      EXPECT_TRUE(fs::is_empty(folder)) << "the trial file is removed";
      continue;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->rfind("Progress cannot be saved in the data folder " + folder.string() + " (", 0), 0u) << *problem;
    EXPECT_NE(problem->find(c.why), std::string::npos) << *problem;
    EXPECT_NE(problem->find("--data DIR"), std::string::npos) << "it says what to do";
  }
}

}  // namespace
