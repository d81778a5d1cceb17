// The song list over the built catalogue and a fresh start's unlocks: u001
// and u002 are open at every difficulty, u003 has Hard locked and Awake
// locked and secret. Songs of made-up infos stand in for the rarer cases.
#include "scenes/songselect/SongFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/world/Ordeal_Song.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "tests/scenes/support/MenuSceneTest.h"

namespace {

using ID::DifficultID;
using ID::SongID;
using Key = SongFolder::FolderKey;
using Exist = SongFolder::eExist;

constexpr DifficultID::Enum Easy = DifficultID::Enum::Easy;
constexpr DifficultID::Enum Normal = DifficultID::Enum::Normal;
constexpr DifficultID::Enum Hard = DifficultID::Enum::Hard;
constexpr DifficultID::Enum Awake = DifficultID::Enum::Awake;

// Tests change the catalogue and the selection state shared by the whole program. The fixture
// keeps copies of the display list, the infos and the ordeal's songs, and puts them back after
// each test.
class SongFolderTest : public tw::test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    displayList = SongID::DisplayList();
    // Copies the pointers, not the infos. Replacing an entry is undone by TearDown, but a change
    // made inside an info that was loaded with the catalogue would outlive the test.
    infos = SongID::SongInfos();
    ordealSongs = ID::OrdealID(ID::OrdealID::Main01_Song01).Record().SongDatas;
  }
  void TearDown() override {
    SongID::DisplayList(displayList);
    SongID::SongInfos(infos);
    // Record() gives read-only access, so the cast is needed to assign the saved songs back into
    // the same record.
    const_cast<std::vector<ID::Ordeal_Song>&>(ID::OrdealID(ID::OrdealID::Main01_Song01).Record().SongDatas) =
        ordealSongs;
    // The ordeal and the category are set in test bodies. Resetting them here covers tests that
    // stop at a failed ASSERT as well.
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
    UserDatas::MiscData::LastSelectedSongSelectCategoryID(ID::MapID::All);
    MenuSceneTest::TearDown();
  }
  // A listed song of no record: charts at every difficulty, secret where asked.
  void AddSong(SongID song, std::vector<bool> secret) {
    // The four flags stand for Easy, Normal, Hard and Awake in that order, so {false, false,
    // false, true} makes just Awake secret.
    auto info = std::make_shared<ID::SongInfo>();
    info->ScoreExist = DifBool(std::vector<bool>{true, true, true, true});
    info->IsSecret = DifBool(secret);
    std::vector<std::shared_ptr<ID::SongInfo>> all = SongID::SongInfos();
    // The song's integer value is its index among the infos, so it must lie within the loaded
    // list. A new info replaces the entry instead of changing the old one, which keeps the saved
    // pointers good for restoring.
    all[static_cast<size_t>(song.IntValue())] = info;
    SongID::SongInfos(std::move(all));
    std::vector<SongID> list = SongID::DisplayList();
    list.push_back(song);
    SongID::DisplayList(std::move(list));
  }
  // Rebuilds the shown keys for one difficulty from what Initialize gathered, so call Initialize
  // first and again after a change of unlocks, category or ordeal.
  static std::vector<Key> KeysAt(SongFolder& folder, DifficultID d) {
    folder.MakeDisplayKeys(d);
    return folder.DisplayKeys;
  }
  void StartOrdeal() { SceneResources::Ins()->OrdealID = ID::OrdealID::Main01_Song01; }

  std::vector<SongID> displayList;
  std::vector<std::shared_ptr<ID::SongInfo>> infos;
  std::vector<ID::Ordeal_Song> ordealSongs;
  SongFolder folder;
};

TEST_F(SongFolderTest, AllListsEveryReleasedSongAndAWorldOnlyItsOwn) {
  EXPECT_EQ(folder.Initialize(Easy), DifficultID(Easy));
  EXPECT_EQ(folder.DisplayKeys, (std::vector<Key>{{SongID::u001, Easy}, {SongID::u002, Easy}, {SongID::u003, Easy}}));

  // The category takes effect at the next Initialize. Main_01 holds u002 and u003, Main_00 holds
  // u001, and together they make up the list of All.
  UserDatas::MiscData::LastSelectedSongSelectCategoryID(ID::MapID::Main_01);
  folder.Initialize(Easy);
  EXPECT_EQ(folder.DisplayKeys, (std::vector<Key>{{SongID::u002, Easy}, {SongID::u003, Easy}}));
  UserDatas::MiscData::LastSelectedSongSelectCategoryID(ID::MapID::Main_00);
  folder.Initialize(Easy);
  EXPECT_EQ(folder.DisplayKeys, (std::vector<Key>{{SongID::u001, Easy}}));
}

TEST_F(SongFolderTest, ALockedDifficultyIsListedAsLockedAndALockedSecretOneIsNotListed) {
  folder.Initialize(Easy);
  EXPECT_EQ(KeysAt(folder, Hard), (std::vector<Key>{{SongID::u001, Hard}, {SongID::u002, Hard}, {SongID::u003, Hard}}));
  // Both of u003's upper charts are locked, but Hard stays in the list with a lock while Awake,
  // being secret too, drops out.
  EXPECT_EQ(KeysAt(folder, Awake), (std::vector<Key>{{SongID::u001, Awake}, {SongID::u002, Awake}}));
  EXPECT_EQ(folder.ExistScore(SongID::u003, Normal), Exist::Exist);
  EXPECT_EQ(folder.ExistScore(SongID::u003, Hard), Exist::Locked);
  // Not selectable: only whether a chart exists.
  EXPECT_EQ(folder.ExistScore(SongID::u003, Awake), Exist::Exist);

  // With both difficulties unlocked, Hard turns from Locked to Exist, and Awake joins the list
  // although it is still marked secret.
  UserData::Unlock()->SetUnlock(SongID::u003, {Hard, Awake});
  folder.Initialize(Easy);
  EXPECT_EQ(folder.ExistScore(SongID::u003, Hard), Exist::Exist);
  EXPECT_EQ(KeysAt(folder, Awake),
            (std::vector<Key>{{SongID::u001, Awake}, {SongID::u002, Awake}, {SongID::u003, Awake}}));
}

TEST_F(SongFolderTest, ASongWithNothingUnlockedShowsItsOpenChartsLockedOrNothingWhenAllAreSecret) {
  // Neither song has an unlock. u004 has three open charts and a secret Awake, while u005 is
  // secret throughout.
  AddSong(SongID::u004, {false, false, false, true});
  AddSong(SongID::u005, {true, true, true, true});
  folder.Initialize(Easy);
  // Four songs are u001, u002, u003 and u004; u005 has nothing to show and is left out of the
  // dictionary altogether.
  EXPECT_EQ(folder.SongDictionary.size(), 4u);
  EXPECT_EQ(KeysAt(folder, Hard).back(), (Key{SongID::u004, Hard}));
  EXPECT_EQ(folder.ExistScore(SongID::u004, Easy), Exist::Locked);
  // u003 and u004 are both locked and secret at Awake, so the list ends at u002.
  EXPECT_EQ(KeysAt(folder, Awake).back(), (Key{SongID::u002, Awake}));
  for (const auto& [song, flags] : folder.SongDictionary) EXPECT_NE(song, SongID::u005);
}

TEST_F(SongFolderTest, AFolderWithEverySongFilteredOutFallsBackToTheFirstSong) {
  SongID::DisplayList({});
  EXPECT_EQ(folder.Initialize(Normal), DifficultID(Normal));
  ASSERT_EQ(folder.SongDictionary.size(), 1u);
  EXPECT_EQ(folder.SongDictionary[0].first, SongID::u000);
  // The demo catalogue has no chart for it: the list is empty, never a crash.
  EXPECT_TRUE(folder.DisplayKeys.empty());
  // Index 0 is also the answer for an empty list, so a caller cannot take it as proof that a line
  // exists.
  EXPECT_EQ(folder.FindMatchIndex(SongID::u000, Normal), 0);
}

TEST_F(SongFolderTest, AnOrdealListsOnlyItsSongsAtItsDifficultiesAndNeverLocks) {
  StartOrdeal();
  // Easy is not one of its difficulties: the highest present is shown.
  EXPECT_EQ(folder.Initialize(Easy), DifficultID(Hard));
  // SelectableKeys spans the ordeal's difficulties, here Normal and Hard, while DisplayKeys holds
  // just the one that Initialize settled on.
  EXPECT_EQ(folder.SelectableKeys, (std::vector<Key>{{SongID::u001, Normal}, {SongID::u001, Hard}}));
  EXPECT_EQ(folder.DisplayKeys, (std::vector<Key>{{SongID::u001, Hard}}));

  // Its song's locked difficulty is playable in the ordeal.
  auto& songs = const_cast<std::vector<ID::Ordeal_Song>&>(ID::OrdealID(ID::OrdealID::Main01_Song01).Record().SongDatas);
  // The reference reaches into the ordeal's record, so these edits and the later ones to songs[0]
  // are seen by the next Initialize.
  songs = {ID::Ordeal_Song()};
  songs[0].SongID = SongID::u003;
  songs[0].Difficulty2 = true;
  folder.Initialize(Hard);
  EXPECT_EQ(folder.ExistScore(SongID::u003, Hard), Exist::Exist);

  // No flag at all: every difficulty, chart or not.
  songs[0].Difficulty2 = false;
  AddSong(SongID::u004, {false, false, false, false});
  std::vector<std::shared_ptr<ID::SongInfo>> all = SongID::SongInfos();
  // Changes the info that AddSong has just made, not one from the catalogue, so restoring the old
  // pointers is enough. Normal is now the one difficulty without a chart.
  all[static_cast<size_t>(SongID::u004)]->ScoreExist = DifBool(std::vector<bool>{true, false, true, true});
  SongID::SongInfos(std::move(all));
  songs[0].SongID = SongID::u004;
  folder.Initialize(Normal);
  // The ordeal lists the key without asking for a chart; ExistScore is what tells that there is
  // none to play.
  EXPECT_EQ(folder.DisplayKeys, (std::vector<Key>{{SongID::u004, Normal}}));
  EXPECT_EQ(folder.ExistScore(SongID::u004, Normal), Exist::NotExist);
}

TEST_F(SongFolderTest, AMissingDifficultyGivesTheHighestPresentAndAnUnknownSongTheFirstLine) {
  StartOrdeal();
  folder.Initialize(Easy);
  // The ordeal offers Normal and Hard. Awake is not among them and gives Hard, the highest, while
  // Normal is present and is returned as asked.
  EXPECT_EQ(folder.FindDifficultID(Awake), DifficultID(Hard));
  EXPECT_EQ(folder.FindDifficultID(Normal), DifficultID(Normal));
  SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
  folder.Initialize(Easy);
  // The list is u001, u002, u003, so u003 is at 2. u004 is not in it and gives 0, the same value
  // as a match on the first line.
  EXPECT_EQ(folder.FindMatchIndex(SongID::u003, Easy), 2);
  EXPECT_EQ(folder.FindMatchIndex(SongID::u004, Easy), 0);
}

TEST_F(SongFolderTest, ASelectionWithoutAChartMovesDownFirstThenUp) {
  AddSong(SongID::u004, {false, false, false, false});
  std::vector<std::shared_ptr<ID::SongInfo>> all = SongID::SongInfos();
  // Charts exist at Normal and Awake. Hard looks down and finds Normal before Awake is considered;
  // Easy has nothing below it, so it goes up to Normal.
  all[static_cast<size_t>(SongID::u004)]->ScoreExist = DifBool(std::vector<bool>{false, true, false, true});
  SongID::SongInfos(std::move(all));
  struct Case {
    DifficultID::Enum asked, resolved;
  };
  for (Case c : {Case{Easy, Normal}, Case{Normal, Normal}, Case{Hard, Normal}, Case{Awake, Awake}})
    EXPECT_EQ(SongFolder::ResolveSelection(SongID::u004, c.asked).second, DifficultID(c.resolved))
        << DifficultID(c.asked).EnumName();
  // No chart at all: the asked difficulty.
  EXPECT_EQ(SongFolder::ResolveSelection(SongID::u005, Hard).second, DifficultID(Hard));
  EXPECT_EQ((Key{SongID::u001, Hard}).ToString(), SongID(SongID::u001).ToString() + ", " + DifficultID(Hard).ToString());
}

}  // namespace
