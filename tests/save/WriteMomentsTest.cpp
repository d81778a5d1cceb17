// Every moment at which the save store is written, as the callers of the
// save layer act on it after the start-up load, and what each one writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/TpProductID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/config/ConfigData.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/progress/RewardStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "tests/save/support/CodePreset.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using namespace UserDatas;
using Files = std::vector<std::string>;

// A table of actions, run in order on fully loaded user data, is compared with the exact list of
// save files each one writes; a second test shows that the last selections go to the preferences
// instead. SetUp loads everything from a preset built in code and discards the writes of that
// load. SaveWrites then hands over what was written since the last call, so each comparison covers
// a single action. Order and repeats count, as the lists are compared element by element.
class WriteMoments : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    UserData::LoadUserDatas(*tw::test::MakeCodePreset());
    // Drops the writes made while loading; otherwise they would be charged to the first moment.
    TakeWritten();
  }
  Files SaveWrites() {
    Files saves;
    // rfind with position 0 is a starts-with test: "Localfiles/ActorData.twp" is kept, a path
    // outside that folder is dropped. The order of writing and repeated paths are preserved.
    for (std::string& path : TakeWritten())
      if (path.rfind("Localfiles/", 0) == 0) saves.push_back(std::move(path));
    return saves;
  }
  static std::string FileOf(const IFileKey& key) { return key.FilePath(); }
};

TEST_F(WriteMoments, EachMomentWritesWhatItChanges) {
  tw::test::ScopedTable<ID::RewardID> rewards([](int n, ID::RewardRecord& row) {
    if (n == 1) {
      row.ActorID = ID::ActorID(7);
      // One default item, filled in by the next two lines; its count of 3 is what the item status
      // must show at the end.
      row.ItemDatas = {::ItemCount()};
      row.ItemDatas[0].ItemID = ID::ItemID(1);
      row.ItemDatas[0].Count = 3;
    }
  });
  tw::test::ScopedTable<ID::TpProductID> products([](int n, ID::TpProductRecord& row) {
    if (n == 2) row.MapID = ID::MapID(9);
  });
  ActorData& actor = *UserData::Actor();
  const ID::SongID song(2);
  const ID::DifficultID hard = ID::DifficultID::Hard;
  // The single records that a full save writes, in this order. No file with a key of its own, such
  // as a result or a character status, is among them.
  const Files unique{"Localfiles/ActorData.twp", "Localfiles/ConfigData.twp", "Localfiles/StatisticsData.twp",
                     "Localfiles/UnlockData.twp"};

  struct Moment {
    const char* name;
    std::function<void()> act;
    Files expected;
  };
  // The moments share one state and build on each other: the play uses the main character
  // confirmed before it. The expected lists are evaluated while this table is built, before any
  // action runs, so they spell out the ids, such as character 3 with Pelwyn, and cannot read them
  // from actor.
  const std::vector<Moment> moments{
      {"leaving the title", [] { UserData::Save(); }, unique},
      {"settings closed", [] { UserData::Config()->SaveThis(""); }, {"Localfiles/ConfigData.twp"}},
      {"points changed", [&] { actor.IncrementTP(50); }, {"Localfiles/ActorData.twp"}},
      {"points unchanged", [&] { actor.IncrementTP(0); }, {}},
      {"characters confirmed",
       [&] {
         // Two changes, but the actor record is expected only once, with a status file for
         // character 3 and none for character 4.
         actor.SetMainID(ID::ActorID(3), true);
         actor.SetSkillID(ID::ActorID(4), true);
       },
       {"Localfiles/ActorData.twp", FileOf(ActorStatusKey(ID::ActorID(3)))}},
      {"a play starts",
       [&] {
         SongStatisticsKey key(song, hard);
         // The count is raised on the record that Load hands out, and Save gets only the key, so
         // both must work on the same stored record.
         SongStatisticsFiles::Ins().Load(key, true)->PlayCount += 1;
         SongStatisticsFiles::Ins().Save(key);
         ActorPairKey pair(actor.MainID, actor.PartnerID);
         ActorPairFiles::Ins().Load(pair, true)->PlayCount += 1;
         ActorPairFiles::Ins().Save(pair);
       },
       {FileOf(SongStatisticsKey(song, hard)), FileOf(ActorPairKey(ID::ActorID(3), ID::ActorID::Pelwyn))}},
      {"a play ends with a new best",
       [&] {
         // A new result is built apart from the store and handed over with its key, unlike the
         // counters above. The ordeal has no separate Save call: UpdateID writes its file.
         auto result = ResultFiles::Ins().Create();
         result->SongID = song;
         result->DifficultID = hard;
         result->Score = 500000;
         ResultFiles::Ins().Save(ResultKey(song, hard), result);
         OrdealStatusFiles::Ins().Load(ID::OrdealID(1), false)->UpdateID(ID::OrdealID(1), ID::OrdealStateID::Occurring,
                                                                        true);
       },
       {FileOf(ResultKey(song, hard)), FileOf(OrdealStatusKey(ID::OrdealID(1)))}},
      {"an event that is already achieved",
       [] { EventStatusFiles::Ins().Load(ID::EventID(4), false)->UpdateID(ID::EventID(4), ID::EventStateID::NoAchieved, false); },
       {}},
      {"a reward granted",
       [] {
         // Marking and granting are separate steps: UpdateID writes the reward's status, and
         // OnAchived then hands out the contents of row 1.
         RewardStatusFiles::Ins().Load(ID::RewardID(1), false)->UpdateID(ID::RewardID(1), ID::RewardStateID::Achived);
         ID::RewardID::OnAchived(ID::RewardID(1));
       },
       // The item's count writes its file, and the granting writes it once more.
       {FileOf(RewardStatusKey(ID::RewardID(1))), FileOf(ItemStatusKey(ID::ItemID(1))),
        FileOf(ItemStatusKey(ID::ItemID(1)))}},
      {"a product bought", [] { ID::TpProductID::Purchase(ID::TpProductID(2), true); }, {"Localfiles/UnlockData.twp"}},
  };
  for (const Moment& moment : moments) {
    moment.act();
    EXPECT_EQ(SaveWrites(), moment.expected) << moment.name;
  }

  // The reward's unlock lives in memory until the next write of all user data.
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(ID::ActorID(7)));
  // The item's file was written twice, but the count was added once: 3, not 6.
  EXPECT_EQ(ItemStatusFiles::Ins().Load(ID::ItemID(1), false)->Count, 3);
  EXPECT_TRUE(UserData::Unlock()->IsUnlocked(ID::MapID(9)));
}

TEST_F(WriteMoments, TheLastSelectionsLiveInThePreferencesByName) {
  EXPECT_EQ(MiscData::LastSelectedSongSelectCategoryID(), ID::MapID::All);
  EXPECT_EQ(MiscData::LastSelectedMapID(), ID::MapID::Main_00);
  EXPECT_EQ(MiscData::LastSelectedSongID(), ID::SongID::Dummy);
  // A stored name that matches no world reads as the same default as having nothing stored.
  engine::Preferences::SetString("LastSelectedMapID", "NoSuchWorld");
  EXPECT_EQ(MiscData::LastSelectedMapID(), ID::MapID::Main_00);

  MiscData::LastSelectedSongID(ID::SongID(3));
  MiscData::LastSelectedDifficultID(ID::DifficultID::Awake);
  // The enumerator's name is stored, not its number, so renaming an enumerator changes what an
  // already stored selection is matched against.
  EXPECT_EQ(engine::Preferences::GetString("LastSelectedSongID", ""), ID::SongID(3).EnumName());
  EXPECT_EQ(engine::Preferences::GetString("LastSelectedDifficultID", ""), "Awake");
  EXPECT_EQ(MiscData::LastSelectedSongID(), ID::SongID(3));
  EXPECT_EQ(MiscData::LastSelectedDifficultID(), ID::DifficultID::Awake);
  EXPECT_TRUE(SaveWrites().empty()) << "no save file is written";
}

}  // namespace
