#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDataFolder.h"

namespace {

using engine::FileSystem;

// Counts the writes that reach their rename, that is every write that is
// not skipped.
struct CountedWrites {
  CountedWrites()
      : previous(FileSystem::SetBeforeRenameHook([this](const auto&, const auto&) { ++renames; })) {}
  ~CountedWrites() { FileSystem::SetBeforeRenameHook(previous); }
  int renames = 0;
  FileSystem::BeforeRenameHook previous;
};

struct RewriteCase {
  const char* label;
  const char* onDisk;  // nullptr: no file
  std::string bytes;
  bool written;
};

// A write of bytes the file already holds is skipped; anything else, even a
// change of one byte or of the length only, replaces the file.
TEST(FileSystemTest, AWriteOfTheBytesOnDiskIsSkipped) {
  std::string big(50000, 'x');  // longer than one read of the comparison
  std::string bigChanged = big;
  bigChanged[40000] = 'y';
  const RewriteCase cases[] = {
      {"no file yet", nullptr, "{\"a\":1}", true},
      {"the same bytes", "{\"a\":1}", "{\"a\":1}", false},
      {"the same empty file", "", "", false},
      {"one byte changed", "{\"a\":1}", "{\"a\":2}", true},
      {"longer", "{\"a\":1}", "{\"a\":1} ", true},
      {"shorter", "{\"a\":1}", "{\"a\":", true},
      {"emptied", "{\"a\":1}", "", true},
      {"a large file, the same", big.c_str(), big, false},
      {"a large file, one byte late in it changed", big.c_str(), bigChanged, true},
  };
  for (const RewriteCase& c : cases) {
    SCOPED_TRACE(c.label);
    tw::test::TempDataFolder data;
    if (c.onDisk) data.Write("Saves/r.twk", c.onDisk);
    CountedWrites writes;
    FileSystem::WriteAtomically(data / "Saves/r.twk", c.bytes);
    EXPECT_EQ(writes.renames, c.written ? 1 : 0);
    EXPECT_EQ(data.Read("Saves/r.twk"), c.bytes);
    EXPECT_FALSE(data.Exists("Saves/r.twk.tw-tmp"));
  }
}

// Tests of the layers above turn the skip off to see every write they make.
TEST(FileSystemTest, WithTheSkipOffAnEqualWriteReachesTheDisk) {
  tw::test::TempDataFolder data;
  data.Write("Saves/r.twk", "same");
  bool previous = FileSystem::SetSkipUnchangedWrites(false);
  CountedWrites writes;
  FileSystem::WriteAtomically(data / "Saves/r.twk", "same");
  FileSystem::SetSkipUnchangedWrites(previous);
  EXPECT_EQ(writes.renames, 1);
  EXPECT_EQ(data.Read("Saves/r.twk"), "same");
}

// A folder where the file should be is not taken for an equal file: the write
// is tried and fails as before.
TEST(FileSystemTest, AFolderInThePlaceOfTheFileIsNotAnEqualFile) {
  tw::test::TempDataFolder data;
  std::filesystem::create_directories(data / "Saves/r.twk");
  EXPECT_ANY_THROW(FileSystem::WriteAtomically(data / "Saves/r.twk", ""));
}

}  // namespace
