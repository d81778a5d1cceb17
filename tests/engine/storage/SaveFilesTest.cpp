/*
 * Exercises SaveFiles, which keeps named entries in JSON files below a data folder, by saving and
 * loading through it and then checking the raw bytes on disk. A small reflected record with an
 * enum, a float and a vector serves as the usual payload. The fixture gives each test its own
 * temporary folder and log capture, so no test sees another's files. Failures come in two ways:
 * malformed bytes are written straight into the folder, or a hook throws just before the temporary
 * file is renamed. The last test drives FileSystem::MoveAside directly, the step that numbers
 * files put aside.
 */
#include "engine/storage/SaveFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"
#include "tests/support/TempDataFolder.h"

namespace {

using engine::SaveFiles;

TW_ENUM(eRank, C, B, A, S)

std::string Nested(int depth) {
  // Builds valid JSON arrays one inside the other: Nested(3) gives "[[[]]]". The depth must not be
  // negative, since the cast would turn it into a huge length.
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

struct PairRecord : engine::Reflectable {
  TW_TYPE(PairRecord, engine::Reflectable)
  std::string Version = "1.00a";
  int PlayCount = 0;
  // Loads are compared with this default by exact equality, which works because 0.5 has an exact
  // float form.
  float Gauge = 0.5f;
  eRank Rank = eRank::C;
  std::vector<int> Counts;
};

// Makes every write fail after the temporary file is complete, until destroyed;
// keeps what each temporary file held at that moment.
struct InterruptedWrites {
  // The hook captures this, so the object must stay where it was built. Declaration order matters
  // too: seen is constructed before previous, whose initializer installs the hook that fills it.
  InterruptedWrites()
      : previous(engine::FileSystem::SetBeforeRenameHook(
            [this](const std::filesystem::path& temporary, const std::filesystem::path&) {
              std::ifstream in(temporary, std::ios::binary);
              // Copies the bytes before throwing, because the temporary file is gone once the
              // failed save has returned.
              seen.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
              throw std::runtime_error("power cut");
            })) {}
  // Puts back whatever hook was set before, so saves after the scope go through again.
  ~InterruptedWrites() { engine::FileSystem::SetBeforeRenameHook(previous); }
  std::vector<std::string> seen;
  engine::FileSystem::BeforeRenameHook previous;
};

class SaveFilesTest : public ::testing::Test {
 protected:
  static PairRecord Pair(int plays, eRank rank) {
    PairRecord r;
    r.PlayCount = plays;
    r.Rank = rank;
    // Derived from plays so that a loaded list shows which save it came from: 5 gives {5, 10}.
    r.Counts = {plays, plays * 2};
    return r;
  }

  tw::test::TempDataFolder data;
  engine::LogCapture log;
};

TEST_F(SaveFilesTest, SavingOneEntryKeepsTheOthersAndCreatesFolders) {
  const char* file = "Localfiles/Pair/p3.twpp";
  SaveFiles::Save("Alice", Pair(1, eRank::A), file);
  SaveFiles::Save("Bob", Pair(2, eRank::B), file);
  // A second save under an existing name replaces that entry. The file must then hold two entries,
  // not three, with Bob's unchanged.
  SaveFiles::Save("Alice", Pair(5, eRank::S), file);

  EXPECT_TRUE(SaveFiles::FileExists(file));
  auto alice = SaveFiles::Load<PairRecord>("Alice", file);
  auto bob = SaveFiles::Load<PairRecord>("Bob", file);
  EXPECT_EQ(alice.PlayCount, 5);
  EXPECT_EQ(alice.Rank, eRank::S);
  EXPECT_EQ(alice.Counts, (std::vector<int>{5, 10}));
  EXPECT_EQ(bob.PlayCount, 2);
  EXPECT_EQ(bob.Rank, eRank::B);
  EXPECT_EQ(engine::ParseJson(data.Read(file)).size(), 2u);
  EXPECT_FALSE(data.Exists(std::string(file) + ".tw-tmp"));
}

TEST_F(SaveFilesTest, ReadsAreTolerantOfMissingAndUnknownFields) {
  // "Removed" is no field of PairRecord and must be skipped, while Gauge and Version are absent.
  // The enum is stored by name, not by number.
  data.Write("Localfiles/old.twp", R"({"key": {"PlayCount": 7, "Removed": [1, 2], "Rank": "A"}})");
  auto r = SaveFiles::Load<PairRecord>("key", "Localfiles/old.twp");
  EXPECT_EQ(r.PlayCount, 7);
  EXPECT_EQ(r.Rank, eRank::A);
  EXPECT_EQ(r.Gauge, 0.5f) << "a missing field keeps its default";
  EXPECT_EQ(r.Version, "1.00a");

  // LoadInto writes over an existing object, so a missing field keeps the object's value: Gauge
  // stays 0.9 here, where Load gave the default 0.5. PlayCount, present in the file, goes from 1
  // to 7.
  PairRecord over = Pair(1, eRank::C);
  over.Gauge = 0.9f;
  SaveFiles::LoadInto("key", "Localfiles/old.twp", over);
  EXPECT_EQ(over.PlayCount, 7);
  EXPECT_EQ(over.Gauge, 0.9f);
}

TEST_F(SaveFilesTest, MissingFilesAndEntriesAreToldApartFromBrokenFiles) {
  data.Write("Localfiles/ok.twp", R"({"key": {"PlayCount": 1}, "number": 3})");
  EXPECT_FALSE(SaveFiles::FileExists("Localfiles/none.twp"));
  // Asking for a key in a missing file is an ordinary "no", whereas loading from that file throws.
  EXPECT_FALSE(SaveFiles::KeyExists("key", "Localfiles/none.twp"));
  EXPECT_TRUE(SaveFiles::KeyExists("key", "Localfiles/ok.twp"));
  EXPECT_FALSE(SaveFiles::KeyExists("other", "Localfiles/ok.twp"));
  EXPECT_THROW(SaveFiles::Load<PairRecord>("key", "Localfiles/none.twp"), engine::SaveFileNotFoundException);
  EXPECT_THROW(SaveFiles::Load<PairRecord>("other", "Localfiles/ok.twp"), engine::SaveKeyNotFoundException);
  // An entry may be a bare value. The same 3 loads as an int but counts as broken when a record is
  // asked for.
  EXPECT_EQ(SaveFiles::Load<int>("number", "Localfiles/ok.twp"), 3);
  EXPECT_THROW(SaveFiles::Load<PairRecord>("number", "Localfiles/ok.twp"), engine::SaveFileBrokenException)
      << "an entry that is not a record";

  struct Broken {
    const char* what;
    std::string bytes;
  } broken[] = {
      {"truncated", R"({"key": {"PlayCount": 1, "Ran)"},
      {"garbage", "\x89PNG\r\n\x1a\n\x00\x00 not json"},
      {"empty", ""},
      {"not an object of entries", "[{\"PlayCount\": 1}]"},
      {"invalid UTF-8", "{\"key\": {\"Version\": \"\xff\xfe\"}}"},
      {"a known field nested 100000 deep", "{\"key\": {\"PlayCount\": " + Nested(100000) + "}}"},
  };
  // Every case reuses one path, so a result remembered from the previous bytes would show up here
  // as well.
  for (const Broken& b : broken) {
    SCOPED_TRACE(b.what);
    data.Write("Localfiles/bad.twp", b.bytes);
    EXPECT_TRUE(SaveFiles::FileExists("Localfiles/bad.twp"));
    EXPECT_THROW(SaveFiles::KeyExists("key", "Localfiles/bad.twp"), engine::SaveFileBrokenException);
    EXPECT_THROW(SaveFiles::Load<PairRecord>("key", "Localfiles/bad.twp"), engine::SaveFileBrokenException);
    // EXPECT_THROW also accepts derived exceptions, so the exact kind is checked by hand. The
    // unreadable handler stands first because a handler for a base type would take the exception
    // before it. A call that throws nothing is already caught by the EXPECT_THROW on KeyExists
    // above.
    try {
      SaveFiles::KeyExists("key", "Localfiles/bad.twp");
    } catch (const engine::SaveFileUnreadableException& e) {
      ADD_FAILURE() << "a file that reads is no unreadable file: " << e.what();
    } catch (const engine::SaveFileBrokenException& e) {
      EXPECT_NE(std::string(e.what()).find("Localfiles/bad.twp"), std::string::npos) << e.what();
    }
  }

  // A file whose every read fails with an I/O error is broken, of its own kind.
  std::filesystem::create_symlink("/proc/self/mem", data / "Localfiles/unreadable.twp");
  // On Linux this link can be opened, but address zero of the process is not mapped, so reading
  // from the start fails. The file therefore exists while its content can't be had.
  EXPECT_TRUE(SaveFiles::FileExists("Localfiles/unreadable.twp"));
  EXPECT_THROW(SaveFiles::KeyExists("key", "Localfiles/unreadable.twp"), engine::SaveFileUnreadableException);
}

TEST_F(SaveFilesTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
  const char* file = "Localfiles/ActorData.twp";
  SaveFiles::Save("ActorData", Pair(1, eRank::A), file);
  std::string before = data.Read(file);
  {
    // The block limits the hook's life; the save at the end of the test needs it gone.
    InterruptedWrites cut;
    // Three cuts: replacing an entry, adding one to an existing file, and starting a new file in a
    // new folder.
    EXPECT_THROW(SaveFiles::Save("ActorData", Pair(99, eRank::S), file), engine::StorageWriteException);
    EXPECT_THROW(SaveFiles::Save("Other", Pair(2, eRank::B), file), engine::StorageWriteException);
    EXPECT_THROW(SaveFiles::Save("key", Pair(3, eRank::B), "Localfiles/New/new.twp"), engine::StorageWriteException);
    // An assertion that stops the test, since seen[0] below would be out of range if no write had
    // reached the hook.
    ASSERT_EQ(cut.seen.size(), 3u);
    EXPECT_EQ(engine::ParseJson(cut.seen[0])["ActorData"]["PlayCount"], 99) << "cut after the new file was complete";
  }
  EXPECT_EQ(data.Read(file), before);
  EXPECT_FALSE(data.Exists(std::string(file) + ".tw-tmp"));
  EXPECT_FALSE(SaveFiles::FileExists("Localfiles/New/new.twp"));
  // The failed saves must leave no trace in memory either: a cached parse already changed to 99
  // would show here even with the old bytes on disk.
  EXPECT_EQ(SaveFiles::Load<PairRecord>("ActorData", file).PlayCount, 1);
  EXPECT_FALSE(SaveFiles::KeyExists("Other", file));

  SaveFiles::Save("ActorData", Pair(2, eRank::B), file);
  EXPECT_EQ(SaveFiles::Load<PairRecord>("ActorData", file).PlayCount, 2);
}

TEST_F(SaveFilesTest, SavingOverABrokenFileKeepsTheBrokenCopyAside) {
  const char* file = "Localfiles/Result/S_2.twr";
  const std::string broken[] = {
      "{\"key\": {\"Score\": 10",
      "{\"key\": {\"Score\": 10}, \"Extra\": " + Nested(200000) + "}",  // valid, but deeper than any save
  };
  for (const std::string& bytes : broken) {
    // The second text runs to over 400,000 characters, so only its start goes into the trace.
    SCOPED_TRACE(bytes.substr(0, 40));
    // Removes the copy kept by the previous pass, so this pass gets the suffix _1 again. On the
    // first pass there is nothing to delete, which DeleteFile accepts.
    SaveFiles::DeleteFile(std::string(file) + "_1");
    data.Write(file, bytes);
    // Without this, the first pass's warning would satisfy the check in the second.
    log.Clear();
    SaveFiles::Save("key", Pair(4, eRank::A), file);

    EXPECT_EQ(data.Read(std::string(file) + "_1"), bytes);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kept as \"S_2.twr_1\""));
    EXPECT_EQ(SaveFiles::Load<PairRecord>("key", file).PlayCount, 4);
    EXPECT_EQ(SaveFiles::GetFiles("Localfiles/Result"), (std::vector<std::string>{"S_2.twr", "S_2.twr_1"}));
  }
}

TEST_F(SaveFilesTest, TheParseCacheFollowsWritesDeletesAndChangesOnDisk) {
  const char* file = "Localfiles/Map/1.twm";
  SaveFiles::Save("key", Pair(1, eRank::C), file);
  EXPECT_EQ(SaveFiles::Load<PairRecord>("key", file).PlayCount, 1);
  // The load above may have left a parsed copy in memory, so this save has to replace it or the
  // next load would answer 1.
  SaveFiles::Save("key", Pair(2, eRank::C), file);
  EXPECT_EQ(SaveFiles::Load<PairRecord>("key", file).PlayCount, 2);

  // data.Write goes round SaveFiles, so a cache not compared with the disk would still answer 2.
  data.Write(file, R"({"key": {"PlayCount": 300}})");
  EXPECT_EQ(SaveFiles::Load<PairRecord>("key", file).PlayCount, 300) << "a file changed behind the library";

  SaveFiles::DeleteFile(file);
  EXPECT_FALSE(SaveFiles::FileExists(file));
  // The key was found in this file a moment ago, so the cached parse has to go along with the
  // file.
  EXPECT_FALSE(SaveFiles::KeyExists("key", file));
  EXPECT_NO_THROW(SaveFiles::DeleteFile(file));
}

TEST_F(SaveFilesTest, RawJsonTextEntries) {
  // The text is stored as a JSON value, not as a quoted string, so the same entry can also be
  // loaded as a record. LoadText still returns "Extra", which the record has no field for.
  SaveFiles::SaveText("key", R"({"PlayCount": 8, "Extra": {"a": [1, 2]}})", "Localfiles/text.twp");
  EXPECT_EQ(engine::ParseJson(SaveFiles::LoadText("key", "Localfiles/text.twp"))["Extra"]["a"][1], 2);
  EXPECT_EQ(SaveFiles::Load<PairRecord>("key", "Localfiles/text.twp").PlayCount, 8);

  std::string before = data.Read("Localfiles/text.twp");
  EXPECT_THROW(SaveFiles::SaveText("key", "{not json", "Localfiles/text.twp"), engine::ArgumentException);
  // Well-formed JSON, refused for its depth. Both refusals must come before the file is touched,
  // as the byte comparison below shows.
  EXPECT_THROW(SaveFiles::SaveText("key", Nested(100000), "Localfiles/text.twp"), engine::ArgumentException);
  EXPECT_EQ(data.Read("Localfiles/text.twp"), before);
}

TEST_F(SaveFilesTest, ListsFilesAndFoldersButNotLeftoversOfInterruptedWrites) {
  // Saved as b before a, while the listing below expects names in sorted order, without their
  // folder.
  SaveFiles::Save("key", 1, "Localfiles/b.twp");
  SaveFiles::Save("key", 1, "Localfiles/a.twp");
  SaveFiles::Save("key", 1, "Localfiles/Result/x.twr");
  SaveFiles::Save("key", 1, "Localfiles/Actor/0.twa");
  data.Write("Localfiles/c.twp.tw-tmp", "{\"key\": 1");  // left by a crash mid-write

  EXPECT_EQ(SaveFiles::GetFiles("Localfiles"), (std::vector<std::string>{"a.twp", "b.twp"}));
  EXPECT_EQ(SaveFiles::GetDirectories("Localfiles"), (std::vector<std::string>{"Actor", "Result"}));
  // For listing, an empty path means the data folder itself; as a file path it is refused, as the
  // next test shows.
  EXPECT_EQ(SaveFiles::GetDirectories(""), (std::vector<std::string>{"Localfiles"}));
  EXPECT_TRUE(SaveFiles::GetFiles("Localfiles/None").empty());
}

TEST_F(SaveFilesTest, PathsStayInsideTheDataFolder) {
  // The second path starts inside the folder but climbs two levels after entering one, so it ends
  // outside. Checking just the first component would miss it.
  for (const char* path : {"../outside.twp", "Localfiles/../../outside.twp", "/tmp/outside.twp", ""}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(SaveFiles::Save("key", 1, path), engine::ArgumentException);
    EXPECT_THROW(SaveFiles::KeyExists("key", path), engine::ArgumentException);
  }
}

TEST(FileSystemMoveAside, TakesTheFirstFreeNumberAndReplacesTheLastOne) {
  tw::test::TempDataFolder data;
  auto broken = data / "f.twp";
  data.Write("f.twp", "one");
  EXPECT_EQ(engine::FileSystem::MoveAside(broken).filename(), "f.twp_1");
  data.Write("f.twp", "two");
  EXPECT_EQ(engine::FileSystem::MoveAside(broken).filename(), "f.twp_2");
  data.Write("f.twp", "three");
  // With a limit of 2 both numbers are taken, so the last is overwritten: "two" is lost, and
  // "one", the oldest copy, survives.
  EXPECT_EQ(engine::FileSystem::MoveAside(broken, 2).filename(), "f.twp_2");
  EXPECT_EQ(data.Read("f.twp_2"), "three");
  EXPECT_EQ(data.Read("f.twp_1"), "one");
  EXPECT_FALSE(data.Exists("f.twp"));
}

}  // namespace

// Stands outside the unnamed namespace but in the same source file, where PairRecord can still be
// named. The names listed here are the keys the tests use in their JSON, so renaming a field
// breaks the literals above.
TW_DEFINE_TYPE(PairRecord, "test.storage.PairRecord") {
  TW_FIELD(Version);
  TW_FIELD(PlayCount);
  TW_FIELD(Gauge);
  TW_FIELD(Rank);
  TW_FIELD(Counts);
}
