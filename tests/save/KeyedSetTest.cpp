// Keyed save-file sets: default keys, records made from the default record,
// reads, writes that keep a file's other entries, and broken files and
// entries kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using engine::LogLevel;
using tw::test::SaveTest;

// Works on the two real sets: statuses with a file for each character, and pairs with a file for
// each main character. Both sets are shared by the whole process, so a test calls Initialize to
// begin, and calls it again to stand for a restart of the game, after which only saved data is
// left.
class KeyedSets : public SaveTest {
 protected:
  // A default status that can be told from one built in code.
  static std::shared_ptr<SaveFileSO<ActorStatus>> DefaultStatus() {
    ActorStatus status;
    status.Level = 3;
    status.Exp = 12.5f;
    return SaveFileSO<ActorStatus>::FromRecord(status);
  }
  static std::shared_ptr<SaveFileSO<ActorPair>> DefaultPair() {
    ActorPair pair;
    pair.Affection = 40;
    return SaveFileSO<ActorPair>::FromRecord(pair);
  }
  static ActorStatusFiles& Statuses() { return ActorStatusFiles::Ins(); }
  static ActorPairFiles& Pairs() { return ActorPairFiles::Ins(); }

  // Asks the key for its path, so the tests follow the file naming of the code and do not repeat
  // it.
  std::string StatusFile(int actor) const { return ActorStatusKey(actor).FilePath(); }
  bool Exists(const std::string& path) const { return folder.Exists(path); }
};

// FromRecord has to build the asset class that belongs to the record type. A plain SaveFileSO
// would hold the same data but fail the cast and carry another type name.
TEST_F(KeyedSets, ARecordBuiltInCodeIsWrappedInItsKindsAsset) {
  std::shared_ptr<SaveFileSO<ActorStatus>> asset = DefaultStatus();
  EXPECT_NE(dynamic_cast<UserDatas::SO::ActorStatusSO*>(asset.get()), nullptr);
  EXPECT_EQ(asset->GetTypeInfo().FullName(), "UserDatas.SO.ActorStatusSO");
  EXPECT_EQ(asset->Record.Level, 3);
}

TEST_F(KeyedSets, AFreshInstallHasEveryDefaultRecordAndNoFile) {
  Statuses().Initialize(DefaultStatus(), true);
  Pairs().Initialize(DefaultPair(), true);

  // A size that is off would make the indexed checks below meaningless, so it stops the test.
  ASSERT_EQ(Statuses().DefaultKeys.size(), static_cast<std::size_t>(ID::ActorID::Count()));
  for (int i = 0; i < ID::ActorID::Count(); ++i) {
    std::shared_ptr<ActorStatus> status = Statuses().Load(ActorStatusKey(i), false);
    ASSERT_NE(status, nullptr) << i;
    EXPECT_EQ(status->ActorID, ID::ActorID(i)) << "a new status names its character";
    EXPECT_EQ(status->Level, 3);
    EXPECT_EQ(status->Exp, 12.5f);
  }
  // Every ordered pair of two different characters, main outer, partner inner.
  const int n = ID::ActorID::Count();
  // Each of n mains has n - 1 partners. With n = 4 that would be 12 keys: main 0 fills indexes 0
  // to 2, so index n - 1 = 3 is the first pair of main 1, which is 1 with 0.
  ASSERT_EQ(Pairs().DefaultKeys.size(), static_cast<std::size_t>(n * (n - 1)));
  EXPECT_EQ(Pairs().DefaultKeys[0].Key(), ActorPairKey(ID::ActorID(0), ID::ActorID(1)).Key());
  EXPECT_EQ(Pairs().DefaultKeys[static_cast<std::size_t>(n - 1)].Key(),
            ActorPairKey(ID::ActorID(1), ID::ActorID(0)).Key());
  EXPECT_EQ(Pairs().Load(ID::ActorID(4), ID::ActorID(2), false)->Affection, 40);
  EXPECT_EQ(Pairs().Load(ID::ActorID(4), ID::ActorID(4), false), nullptr) << "no pair of one character";
  EXPECT_EQ(Pairs().DefaultFiles().size(), static_cast<std::size_t>(n)) << "one file per main character";

  EXPECT_FALSE(Exists("Localfiles")) << "records reach their files only when saved";
  // Missing files are the normal state of a new install and must not be logged as errors.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Initialize fills the cache with new objects and leaves the old ones alone. Code that still holds
// a record keeps a valid one, but it is no longer the record the set will save.
TEST_F(KeyedSets, SavedRecordsAreReadBackAndHeldOnesStayValid) {
  Statuses().Initialize(DefaultStatus(), true);
  std::shared_ptr<ActorStatus> held = Statuses().Load(ActorStatusKey(2), false);
  held->Level = 9;
  held->TotalExp = 1234.5f;
  held->SkillActorID = ID::ActorID(1);
  // Without this save the changes would live only in the cached record, and the next Initialize
  // would bring back level 3.
  Statuses().Save(ActorStatusKey(2));
  EXPECT_TRUE(Exists(StatusFile(2)));
  EXPECT_FALSE(Exists(StatusFile(3)));

  Statuses().Initialize(DefaultStatus(), true);
  std::shared_ptr<ActorStatus> read = Statuses().Load(ActorStatusKey(2), false);
  EXPECT_NE(read, held) << "a reload makes new cached records";
  EXPECT_EQ(read->Level, 9);
  EXPECT_EQ(read->TotalExp, 1234.5f);
  EXPECT_EQ(read->SkillActorID, ID::ActorID(1));
  EXPECT_EQ(held->Level, 9) << "the record held from before is still there";
  EXPECT_EQ(Statuses().Load(ActorStatusKey(3), false)->Level, 3);
}

// The file of character 1 is put in the place of character 5. Its contents still come from
// character 1, so the level of 7 is taken over, but the character has to be set from the key, or
// two statuses would claim to be the same one.
TEST_F(KeyedSets, ACopiedFileTakesItsIdentityFromTheKey) {
  Statuses().Initialize(DefaultStatus(), true);
  Statuses().Load(ActorStatusKey(1), false)->Level = 7;
  Statuses().Save(ActorStatusKey(1));
  folder.Write(StatusFile(5), folder.Read(StatusFile(1)));

  Statuses().Initialize(DefaultStatus(), true);
  std::shared_ptr<ActorStatus> copied = Statuses().Load(ActorStatusKey(5), false);
  EXPECT_EQ(copied->Level, 7);
  EXPECT_EQ(copied->ActorID, ID::ActorID(5));
}

TEST_F(KeyedSets, PairsOfOneMainCharacterShareAFile) {
  Pairs().Initialize(DefaultPair(), true);
  Pairs().Load(ID::ActorID(0), ID::ActorID(1), false)->PlayCount = 5;
  Pairs().Load(ID::ActorID(0), ID::ActorID(2), false)->PlayCount = 8;
  Pairs().Save(ActorPairKey(ID::ActorID(0), ID::ActorID(1)));
  Pairs().Save(ActorPairKey(ID::ActorID(0), ID::ActorID(2)));
  // Saves the first pair a second time, after the other one went into the file. A save that wrote
  // only its own entry would lose the 8 here.
  Pairs().Load(ID::ActorID(0), ID::ActorID(1), false)->PlayCount = 6;
  Pairs().Save(ActorPairKey(ID::ActorID(0), ID::ActorID(1)));

  Pairs().Initialize(DefaultPair(), true);
  EXPECT_EQ(Pairs().Load(ID::ActorID(0), ID::ActorID(1), false)->PlayCount, 6);
  EXPECT_EQ(Pairs().Load(ID::ActorID(0), ID::ActorID(2), false)->PlayCount, 8) << "the other entry was kept";
  // The opposite pair has main character 2 and so another file, which the saves above never
  // touched.
  EXPECT_EQ(Pairs().Load(ID::ActorID(2), ID::ActorID(0), false)->PlayCount, 0);
  EXPECT_EQ(Pairs().DefaultFiles().front(), "Localfiles/ActorPair/p0.twk");
}

// The flag of Load decides what a key without a record gives: null when false, a new cached record
// when true. Neither touches the disk, since only Save makes a file.
TEST_F(KeyedSets, LoadCreatesOnlyWhenAllowedAndWritesNothing) {
  Statuses().Initialize(DefaultStatus(), false);
  EXPECT_EQ(Statuses().Cache.Count(), 0) << "without loading the cache stays empty";

  const ActorStatusKey outside(40);  // beyond the character values: no default key
  EXPECT_EQ(Statuses().Load(outside, false), nullptr);
  EXPECT_FALSE(Statuses().ExistFileOrCache(outside));
  std::shared_ptr<ActorStatus> made = Statuses().Load(outside, true);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ActorID, ID::ActorID(40));
  EXPECT_EQ(Statuses().Load(outside, false), made) << "kept in the cache";
  EXPECT_TRUE(Statuses().ExistFileOrCache(outside));
  EXPECT_FALSE(Exists(outside.FilePath()));
  // Save without data has nothing but the cache to take the record from. For a key that is not
  // there it throws, and does so before any file is made.
  EXPECT_THROW(Statuses().Save(ActorStatusKey(41)), engine::KeyNotFoundException) << "only cached records are saved";
  EXPECT_FALSE(Exists(ActorStatusKey(41).FilePath()));
}

// Save with data works on an uncached key too, and writes without adding it to the cache. The Load
// that follows reads the file and caches the result, so at the second save the key is cached, and
// from then on the set holds the very object passed in.
TEST_F(KeyedSets, SavingDataForAKeyNotCachedWritesItOnly) {
  Statuses().Initialize(DefaultStatus(), false);
  auto data = std::make_shared<ActorStatus>();
  data->Level = 4;
  Statuses().Save(ActorStatusKey(6), data);
  EXPECT_FALSE(Statuses().Cache.ContainsKey(ActorStatusKey(6).Key()));
  EXPECT_TRUE(Statuses().ExistFileOrCache(ActorStatusKey(6)));
  EXPECT_EQ(Statuses().Load(ActorStatusKey(6), false)->Level, 4) << "read from the file written";

  auto replacement = std::make_shared<ActorStatus>();
  replacement->Level = 5;
  Statuses().Save(ActorStatusKey(6), replacement);
  EXPECT_EQ(Statuses().Load(ActorStatusKey(6), false), replacement) << "a cached key takes the data";
}

// A file that does not parse is renamed with the next free number, so nothing is left at its path
// and the broken text can still be recovered. The level of 20 cannot be read any more, and the
// record starts again from the default with level 3.
TEST_F(KeyedSets, ABrokenFileIsMovedAsideAndItsRecordMadeAnew) {
  Statuses().Initialize(DefaultStatus(), true);
  Statuses().Load(ActorStatusKey(3), false)->Level = 20;
  Statuses().Save(ActorStatusKey(3));
  const std::string path = StatusFile(3);
  folder.Write(path, "{\"key\": {\"Level\": 2");  // cut short

  Statuses().Initialize(DefaultStatus(), true);
  EXPECT_EQ(Statuses().Load(ActorStatusKey(3), false)->Level, 3) << "from the default record";
  EXPECT_EQ(folder.Read(path + "_1"), "{\"key\": {\"Level\": 2");
  EXPECT_FALSE(Exists(path));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, path + " replaced"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, path));

  // Puts a file back at the path, so that the next damage again happens to a file in use.
  Statuses().Save(ActorStatusKey(3));
  folder.Write(path, "garbage");
  Statuses().Initialize(DefaultStatus(), true);
  EXPECT_EQ(folder.Read(path + "_2"), "garbage") << "the next broken copy takes the next number";
  EXPECT_EQ(folder.Read(path + "_1"), "{\"key\": {\"Level\": 2");
}

// With copies 1 to 99 already there, the next must become 100. Stopping at two digits or starting
// over at 1 would destroy an older copy.
TEST_F(KeyedSets, NoBrokenCopyIsEverReplaced) {
  const std::string path = StatusFile(0);
  for (int n = 1; n <= 99; ++n) folder.Write(path + "_" + std::to_string(n), "copy " + std::to_string(n));
  folder.Write(path, "newest garbage");
  Statuses().Initialize(DefaultStatus(), true);
  EXPECT_EQ(folder.Read(path + "_99"), "copy 99");
  EXPECT_EQ(folder.Read(path + "_100"), "newest garbage");
  EXPECT_EQ(Statuses().Load(ActorStatusKey(0), false)->Level, 3);
}

// This file is sound JSON, but its entry is a number where a record is expected. The damage
// therefore shows only when the entry is read, and has to be handled as the broken file is: copy
// kept, error logged, record made from the default.
TEST_F(KeyedSets, AnEntryThatIsNoRecordIsKeptAsideAndMadeAnew) {
  const std::string path = StatusFile(4);
  folder.Write(path, "{\"key\": 17}");
  Statuses().Initialize(DefaultStatus(), true);
  std::shared_ptr<ActorStatus> status = Statuses().Load(ActorStatusKey(4), false);
  ASSERT_NE(status, nullptr) << "the key still has a record";
  EXPECT_EQ(status->Level, 3);
  EXPECT_EQ(folder.Read(path + "_1"), "{\"key\": 17}");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SaveFile Entry Broken. key : key at " + path));
}

TEST_F(KeyedSets, ABrokenEntryLeavesTheOtherEntriesOfItsFile) {
  Pairs().Initialize(DefaultPair(), true);
  Pairs().Load(ID::ActorID(1), ID::ActorID(0), false)->PlayCount = 3;
  Pairs().Load(ID::ActorID(1), ID::ActorID(4), false)->PlayCount = 9;
  Pairs().Save(ActorPairKey(ID::ActorID(1), ID::ActorID(0)));
  Pairs().Save(ActorPairKey(ID::ActorID(1), ID::ActorID(4)));
  const ActorPairKey bad(ID::ActorID(1), ID::ActorID(2));
  // Puts an array in the place of one record, while the file as a whole stays readable and its
  // other two entries stay good.
  engine::SaveFiles::SaveText(bad.EntryKey(), "[1, 2]", bad.FilePath());
  // Taken after the damage, so it is exactly what the copy set aside has to contain.
  const std::string before = folder.Read(bad.FilePath());

  Pairs().Initialize(DefaultPair(), true);
  EXPECT_EQ(Pairs().Load(bad, false)->Affection, 40) << "made anew";
  EXPECT_EQ(Pairs().Load(ID::ActorID(1), ID::ActorID(0), false)->PlayCount, 3);
  EXPECT_EQ(Pairs().Load(ID::ActorID(1), ID::ActorID(4), false)->PlayCount, 9);
  EXPECT_EQ(folder.Read(bad.FilePath() + "_1"), before) << "the whole file was copied aside";
  // The new record exists only in the cache. On disk the entry is missing, not replaced, until
  // that pair is saved.
  EXPECT_FALSE(engine::SaveFiles::KeyExists(bad.EntryKey(), bad.FilePath())) << "and the entry taken out";
  EXPECT_TRUE(engine::SaveFiles::KeyExists(ActorPairKey(ID::ActorID(1), ID::ActorID(4)).EntryKey(), bad.FilePath()));

  // Taking the entry out is what ends the repair. If it had stayed, every start would find it
  // again and leave one more copy.
  Pairs().Initialize(DefaultPair(), true);
  EXPECT_FALSE(Exists(bad.FilePath() + "_2")) << "a repaired file is not set aside again";
}

// Without a default asset the set still has to work: it logs the error and makes records with the
// values of their type, so the level is 0 and not 3. The character is still filled in from the
// key.
TEST_F(KeyedSets, WithoutADefaultRecordRecordsStartFromTheirOwnDefaults) {
  Statuses().Initialize(nullptr, true);
  std::shared_ptr<ActorStatus> status = Statuses().Load(ActorStatusKey(1), false);
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Level, 0);
  EXPECT_EQ(status->ActorID, ID::ActorID(1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ActorStatus Initialize File Not Found."));
}

// SaveAll also writes records nobody has changed, so afterwards each character has a file.
TEST_F(KeyedSets, EveryDefaultKeyCanBeWrittenAtOnce) {
  Statuses().Initialize(DefaultStatus(), true);
  Statuses().SaveAll();
  for (int i = 0; i < ID::ActorID::Count(); ++i) EXPECT_TRUE(Exists(StatusFile(i))) << i;
}

// The binary copy equals the save file byte for byte. Level 11 is copied, 12 is saved over it, and
// copying back brings 11 again.
TEST_F(KeyedSets, BinaryCopiesGoBackOnlyWhenWhole) {
  Statuses().Initialize(DefaultStatus(), true);
  Statuses().Load(ActorStatusKey(2), false)->Level = 11;
  Statuses().Save(ActorStatusKey(2));
  Statuses().MakeBinaryFiles({});
  const std::string binary = "Localfiles/ActorStatus/2.bin";
  EXPECT_EQ(folder.Read(binary), folder.Read(StatusFile(2)));
  EXPECT_FALSE(Exists("Localfiles/ActorStatus/3.bin")) << "no copy of a file that does not exist";

  Statuses().Load(ActorStatusKey(2), false)->Level = 12;
  Statuses().Save(ActorStatusKey(2));
  Statuses().FromBinaryFiles({});
  // Copying back changes files, so the set is initialised again before the level is read.
  Statuses().Initialize(DefaultStatus(), true);
  EXPECT_EQ(Statuses().Load(ActorStatusKey(2), false)->Level, 11);

  // A damaged copy has to be refused before the save file is replaced. The exception alone would
  // not show that, so the level is read once more from the file.
  folder.Write(binary, "not a save file");
  EXPECT_THROW(Statuses().FromBinaryFiles({}), engine::SaveFileBrokenException);
  Statuses().Initialize(DefaultStatus(), true);
  EXPECT_EQ(Statuses().Load(ActorStatusKey(2), false)->Level, 11) << "the save file was left as it was";
}

}  // namespace
