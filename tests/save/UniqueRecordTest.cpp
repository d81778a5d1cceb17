// Unique records: the file rule, loading with and without a default, the
// live record across reloads, writes that never lose the last good file,
// and files that cannot be read kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorDataSO.h"
#include "save/config/ConfigData.h"
#include "save/config/ConfigDataSO.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using engine::LogLevel;
using tw::test::SaveTest;

// Interrupts the next writes just before their rename, as a full disk or a
// crash would.
class FailingWrites {
 public:
  // Files are written under a temporary name and then renamed, so throwing in this hook leaves the
  // target as it was. The hook holds a pointer to this object, which therefore must not be copied
  // or outlived by it.
  explicit FailingWrites(int failures) : left_(failures) {
    previous_ = engine::FileSystem::SetBeforeRenameHook([this](const auto&, const auto&) {
      // With 1, the first write counts down to 0 and throws, and the second goes through. With -1
      // the count never changes, so each write throws.
      if (left_ != 0) {
        if (left_ > 0) --left_;
        throw std::runtime_error("disk full");
      }
    });
  }
  // Puts the earlier hook back, so the failures end with the scope even when an expectation inside
  // it throws.
  ~FailingWrites() { engine::FileSystem::SetBeforeRenameHook(previous_); }

 private:
  int left_;  // -1: every write fails
  engine::FileSystem::BeforeRenameHook previous_;
};

class UniqueRecords : public SaveTest {
 protected:
  // The live records outlive the test: take its listeners off them.
  void TearDown() override {
    // The listeners capture local variables of the test by reference and would point to dead ones
    // at the next save. The null check covers a test that never loaded this record.
    if (ActorData::Ins()) ActorData::Ins()->OnSaved.Clear();
    if (ConfigData::Ins()) ConfigData::Ins()->OnSaved.Clear();
  }

  static std::shared_ptr<UserDatas::SO::ActorDataSO> ActorPreset(int tp) {
    auto preset = std::make_shared<UserDatas::SO::ActorDataSO>();
    preset->Record.TP = tp;
    preset->Record.MainID = ID::ActorID(3);
    preset->Record.PartnerID = ID::ActorID(4);
    return preset;
  }
  static std::shared_ptr<UserDatas::SO::ConfigDataSO> ConfigPreset() {
    auto preset = std::make_shared<UserDatas::SO::ConfigDataSO>();
    preset->Record.Game.NoteSpeed = ID::ConfigNoteSpeedID(10);
    return preset;
  }
  static constexpr const char* kActorFile = "Localfiles/ActorData.twp";
  static constexpr const char* kConfigFile = "Localfiles/ConfigData.twp";
};

// The path is the folder, the class name, the suffix and the extension, so "_b" gives a second
// file beside the usual one.
TEST_F(UniqueRecords, FilesAreNamedAfterTheirClass) {
  EXPECT_EQ(ActorData::TypeName(), "ActorData");
  EXPECT_EQ(ConfigData::DefaultFileName(), "ConfigData");
  EXPECT_EQ(ActorData::GetName(""), kActorFile);
  EXPECT_EQ(ConfigData::GetName("_b"), "Localfiles/ConfigData_b.twp");
}

// The default becomes the live record, but it reaches the disk only with the first save. The log
// calls this a creation, not an error.
TEST_F(UniqueRecords, AFirstStartMakesTheDefaultLiveAndWritesNothing) {
  std::shared_ptr<ActorData> live = ActorData::LoadOrDefault(ActorPreset(500), "", true);
  ASSERT_EQ(live.get(), ActorData::Ins());
  EXPECT_EQ(live->TP, 500);
  EXPECT_EQ(live->MainID, ID::ActorID(3));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "SaveFile Create. ActorData at Localfiles/ActorData.twp."));
  EXPECT_FALSE(folder.Exists(kActorFile));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UniqueRecords, ASecondStartReadsTheRecordIntoTheSameLiveObject) {
  ActorData::LoadOrDefault(ActorPreset(500), "", true);
  ActorData* live = ActorData::Ins();
  int saved = 0;
  // The listener is attached before the reload, so it also shows that the reload keeps the object
  // and what is subscribed to it.
  live->OnSaved += [&] { ++saved; };
  live->TP = 777;
  live->PartnerID = ID::ActorID(9);
  // A null record means the live one.
  ActorData::Save(nullptr, "");
  EXPECT_EQ(saved, 0) << "the static Save raises nothing";

  // Changed in memory only, so that reading 777 later can come only from the file.
  live->TP = 1;
  log.Clear();
  ActorData::LoadOrDefault(ActorPreset(500), "", true);
  EXPECT_EQ(ActorData::Ins(), live) << "a reload assigns into the live record";
  EXPECT_EQ(live->TP, 777);
  EXPECT_EQ(live->PartnerID, ID::ActorID(9));
  EXPECT_FALSE(log.Contains("SaveFile Create."));

  live->SaveThis("");
  EXPECT_EQ(saved, 1) << "listeners stay with the live record";
}

// With false the caller gets a separate object, and with true the content is assigned into the
// live record and that is returned.
TEST_F(UniqueRecords, LoadGivesACopyOrTheLiveRecord) {
  ActorData::LoadOrDefault(ActorPreset(500), "", true);
  ActorData::Ins()->TP = 42;
  ActorData::Save(nullptr, "");

  std::shared_ptr<ActorData> read = ActorData::Load("", false);
  ASSERT_NE(read, nullptr);
  EXPECT_NE(read.get(), ActorData::Ins());
  EXPECT_EQ(read->TP, 42);

  std::shared_ptr<ActorData> live = ActorData::Load("", true);
  EXPECT_EQ(live.get(), ActorData::Ins());
  // Changes the live record after both loads; the earlier copy keeping its 42 proves that the two
  // share nothing.
  live->TP = 43;
  EXPECT_EQ(read->TP, 42) << "the live record is a copy of what was read";

  // A missing file gives null even when the live record is asked for, and that record is not
  // reset.
  EXPECT_EQ(ActorData::Load("_missing", true), nullptr);
  EXPECT_EQ(ActorData::Ins()->TP, 43) << "nothing stored: the live record stays";
}

TEST_F(UniqueRecords, SaveThisRaisesOnSavedAfterTheWrite) {
  ConfigData::LoadOrDefault(ConfigPreset(), "", true);
  bool fileThere = false;
  // Looks for the file at the very moment the event is raised, so raising it before the write
  // would leave the flag false.
  auto handler = [&] { fileThere = folder.Exists(kConfigFile); };
  ConfigData::Ins()->OnSaved += handler;
  ConfigData::Ins()->SaveThis("");
  EXPECT_TRUE(fileThere);
  EXPECT_EQ(ConfigData::Load("", false)->Game.NoteSpeed, ID::ConfigNoteSpeedID(10));
}

TEST_F(UniqueRecords, WithoutADefaultTheLiveRecordStays) {
  ActorData::LoadOrDefault(ActorPreset(5), "", true);
  // There is no file with this suffix, so the call depends on its default, which is null here. It
  // logs an error and keeps the 5 instead of emptying the record.
  ActorData::LoadOrDefault(nullptr, "_other", true);
  EXPECT_TRUE(log.Contains(LogLevel::Error, " can't cast TClass."));
  EXPECT_EQ(ActorData::Ins()->TP, 5);
  // The preset compiles as an argument because its kind is checked only at run time.
  ActorData::LoadOrDefault(ConfigPreset(), "_other", true);
  EXPECT_EQ(ActorData::Ins()->TP, 5) << "a default of another kind is refused too";
}

// A number that does not fit must not be cut down: 4294967301 is 2^32 + 5 and would turn into a
// believable 5 if it were narrowed to 32 bits. The field keeps its default 0 and the rest of the
// record is still read.
TEST_F(UniqueRecords, AStoredNumberThatDoesNotFitItsFieldIsLoggedAndTheDefaultKept) {
  struct Case {
    const char* tp;
    std::int32_t read;
    const char* logged;  // none when nothing is wrong
  } cases[] = {
      {"4294967301", 0, "4294967301 is out of range -2147483648..2147483647 for TP in Localfiles/ActorData.twp:ActorData"},
      {"9999999999", 0, "9999999999 is out of range"},
      {"1e308", 0, "is out of range -2147483648..2147483647 for TP"},
      {"100000000", ActorData::MaxTP, nullptr},  // fits the field: the record's clamp
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tp);
    log.Clear();
    folder.Write(kActorFile, std::string(R"({"ActorData": {"TP": )") + c.tp + R"(, "MainID": 3}})");
    engine::SaveFiles::ClearCache();  // two files of one size may share a time stamp
    // The last case fits 32 bits, so it raises no warning and is brought down to MaxTP by the
    // record's own limit.
    std::shared_ptr<ActorData> read = ActorData::Load("", false);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->TP, c.read);
    EXPECT_EQ(read->MainID, ID::ActorID(3)) << "the other fields are read";
    if (c.logged) EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
    else EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST_F(UniqueRecords, AFailedWriteIsTriedOnceMoreAndNeverRemovesTheFile) {
  ActorData::LoadOrDefault(ActorPreset(100), "", true);
  ActorData::Save(nullptr, "");
  const std::string good = folder.Read(kActorFile);

  ActorData::Ins()->TP = 200;
  {
    FailingWrites once(1);
    // The first attempt throws and is logged, the second one lands, and the caller sees no
    // exception.
    ActorData::Save(nullptr, "");
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
  EXPECT_EQ(ActorData::Load("", false)->TP, 200) << "the second write went through";

  ActorData::Ins()->TP = 300;
  const std::string before = folder.Read(kActorFile);
  {
    FailingWrites always(-1);
    // Both attempts fail here, so the caller is told by an exception; ignoring it would mean going
    // on as if 300 were stored.
    EXPECT_THROW(ActorData::Save(nullptr, ""), engine::StorageWriteException);
  }
  EXPECT_EQ(folder.Read(kActorFile), before) << "the last good file is whole";
  // The temporary file of the failed attempts has to be cleaned up as well.
  EXPECT_FALSE(folder.Exists(std::string(kActorFile) + ".tw-tmp"));
  // Makes sure the comparison above was with the file holding 200, and not with the first one
  // holding 100.
  EXPECT_NE(good, before);
}

TEST_F(UniqueRecords, ABrokenFileIsKeptAsideBeforeTheDefaultIsUsed) {
  // Text cut off in the middle, as an unfinished write would leave it.
  folder.Write(kConfigFile, "{\"ConfigData\": {\"Game\": ");
  std::shared_ptr<ConfigData> live = ConfigData::LoadOrDefault(ConfigPreset(), "", true);
  EXPECT_EQ(live->Game.NoteSpeed, ID::ConfigNoteSpeedID(10)) << "the default";
  // The broken file is moved to a name ending in _1 rather than overwritten, so its content can
  // still be looked at.
  EXPECT_EQ(folder.Read(std::string(kConfigFile) + "_1"), "{\"ConfigData\": {\"Game\": ");
  EXPECT_FALSE(folder.Exists(kConfigFile));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveFile Broken. ConfigData at Localfiles/ConfigData.twp"));
  EXPECT_FALSE(log.Contains("SaveFile Create."));

  // The first save after the move makes a new file under the usual name and must not touch the one
  // kept aside.
  ConfigData::Save(nullptr, "");
  EXPECT_EQ(folder.Read(std::string(kConfigFile) + "_1"), "{\"ConfigData\": {\"Game\": ") << "still kept";
  EXPECT_EQ(ConfigData::Load("", false)->Game.NoteSpeed, ID::ConfigNoteSpeedID(10));
}

TEST_F(UniqueRecords, AnEntryThatIsNoRecordIsKeptAside) {
  // This parses as JSON, but the entry is a string where an object is expected, so the check of
  // the entry has to catch it and not the parser.
  folder.Write(kActorFile, "{\"ActorData\": \"lots of points\"}");
  ActorData::LoadOrDefault(ActorPreset(9), "", true);
  EXPECT_EQ(ActorData::Ins()->TP, 9);
  EXPECT_EQ(folder.Read(std::string(kActorFile) + "_1"), "{\"ActorData\": \"lots of points\"}");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveFile Entry Broken. key : ActorData"));
}

TEST_F(UniqueRecords, AFileThatCannotBeReadIsToldFromABrokenOneAndKeptAside) {
  // A file whose every read fails with an I/O error.
  std::filesystem::create_directories(folder / "Localfiles");
  // On Linux this file opens, but reading from its start hits unmapped memory and gives an I/O
  // error. That tells a read error apart from bad content without needing special rights.
  std::filesystem::create_symlink("/proc/self/mem", folder / kActorFile);
  ActorData::LoadOrDefault(ActorPreset(8), "", true);
  EXPECT_EQ(ActorData::Ins()->TP, 8);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveFile Unreadable. ActorData at Localfiles/ActorData.twp"));
  EXPECT_FALSE(log.Contains("SaveFile Broken."));
  // The link itself was renamed, not what it points to, so the usual name is free for the save
  // that follows.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / (std::string(kActorFile) + "_1")));

  ActorData::Save(nullptr, "");
  EXPECT_EQ(ActorData::Load("", false)->TP, 8);
}

TEST_F(UniqueRecords, ABinaryCopyRestoresTheFile) {
  ActorData::LoadOrDefault(ActorPreset(10), "", true);
  ActorData::Save(nullptr, "");
  // The copy is made from the file on disk and holds the same bytes, with 10 points.
  ActorData::Ins()->MakeBinaryFile("");
  EXPECT_EQ(folder.Read("Localfiles/ActorData.bin"), folder.Read(kActorFile));
  // SetTP writes as well, so the usual file now holds 20 and the 10 read below must have come from
  // the copy.
  ActorData::Ins()->SetTP(20);
  ActorData::Ins()->FromBinaryFiles("");
  EXPECT_EQ(ActorData::Load("", false)->TP, 10);
  // A missing copy is reported by an exception, unlike Load, which returns null for a missing
  // file.
  EXPECT_THROW(ActorData::Ins()->FromBinaryFiles("_none"), engine::SaveFileNotFoundException);
}

}  // namespace
