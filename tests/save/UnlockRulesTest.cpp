// The unlock record and the rules that open content at start-up and with the
// seasonal flags.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "masterdata/ids/ContentStateID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/online/RemoteConfig_Data.h"
#include "save/progress/RewardStatusFiles.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/StatusStore.h"
#include "tests/save/support/UserDataTest.h"

namespace {

using namespace UserDatas;
using ID::DifficultID;
using ID::SongID;

// The tests run the live unlock record through questions, grants, the start-up rules and the
// seasonal flags, then judge it by what IsUnlocked answers and which files were written. The
// fixture gives each test a default unlock record and default reward and product statuses, because
// these sit behind process-wide Ins() accessors and would otherwise carry grants from one test
// into the next. Asking is not neutral: IsUnlocked can add a locked entry, so where a test counts
// entries, the order of its calls matters.
class Unlocks : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    UnlockData::Initialize(UnlockData());
    RewardStatusFiles::Ins().Initialize(SaveFileSO<RewardStatus>::FromRecord(RewardStatus()), true);
    TpProductStatusFiles::Ins().Initialize(SaveFileSO<TpProductStatus>::FromRecord(TpProductStatus()), true);
    StatusStore::Install();
  }
  void TearDown() override {
    // Install sets process-wide state, so the store put in by SetUp is taken out again before the
    // base fixture tears down.
    IStatusStore::Install(nullptr);
    UserDataTest::TearDown();
  }
  // Bound while gtest constructs the fixture, which is before SetUp runs, so it relies on
  // Initialize keeping the record at the same address.
  UnlockData& unlock = *UnlockData::Ins();
};

TEST_F(Unlocks, AskingAddsALockedEntryButAnInvalidDifficultyAddsNothing) {
  // The same song is asked about twice: Invalid leaves the list empty, Easy brings it to one
  // entry.
  EXPECT_FALSE(unlock.IsUnlocked(SongID(2), DifficultID::Invalid));
  EXPECT_TRUE(unlock.Songs.empty());
  EXPECT_FALSE(unlock.IsUnlocked(SongID(2), DifficultID::Easy));
  ASSERT_EQ(unlock.Songs.size(), 1u);
  EXPECT_FALSE(unlock.IsUnlocked(ID::ActorID(4)));
  EXPECT_EQ(unlock.Actors.size(), 1u);
  EXPECT_FALSE(folder.Exists("Localfiles/UnlockData.twp")) << "asking writes nothing";
}

TEST_F(Unlocks, ASongOpensTheListedDifficultiesAndTheShortFormLeavesAwake) {
  // Invalid sits in the list beside Awake and must not keep Awake from opening.
  unlock.SetUnlock(SongID(2), {DifficultID::Awake, DifficultID(4), DifficultID::Invalid});
  EXPECT_TRUE(unlock.IsUnlocked(SongID(2), DifficultID::Awake));
  // The list is taken literally: opening Awake does not open the easier difficulties with it.
  EXPECT_FALSE(unlock.IsUnlocked(SongID(2), DifficultID::Easy));
  unlock.SetUnlock(SongID(3));
  for (DifficultID d : {DifficultID::Easy, DifficultID::Normal, DifficultID::Hard})
    EXPECT_TRUE(unlock.IsUnlocked(SongID(3), d)) << d.EnumName();
  EXPECT_FALSE(unlock.IsUnlocked(SongID(3), DifficultID::Awake));

  // A flag list stored short still takes every difficulty.
  unlock.GetOrAddStatus(SongID(1)).Unlocked.Value = {true};
  // One stored flag does not reach as far as Hard, so the list has to grow; the true already in it
  // survives, which is why Easy is open afterwards.
  unlock.SetUnlock(SongID(1), {DifficultID::Hard});
  EXPECT_TRUE(unlock.IsUnlocked(SongID(1), DifficultID::Hard));
  EXPECT_TRUE(unlock.IsUnlocked(SongID(1), DifficultID::Easy));
}

TEST_F(Unlocks, StartUpRulesGrantDefaultsFirstContentAchievedRewardsAndBoughtProducts) {
  tw::test::ScopedTable<ID::RewardID> rewards([](int n, ID::RewardRecord& row) {
    if (n == 0) {  // a song that is not on display, with a character and a world that are
      row.SongID = SongID(4);
      row.DifficultIDs = {DifficultID::Easy};
      row.ActorID = ID::ActorID(5);
      row.MapID = ID::MapID(7);
    }
    if (n == 1) {
      row.SongID = SongID(2);
      row.DifficultIDs = {DifficultID::Hard, DifficultID(4)};
    }
    if (n == 2) row.ActorID = ID::ActorID(6);  // never achieved
  });
  tw::test::ScopedTable<ID::TpProductID> products([](int n, ID::TpProductRecord& row) {
    if (n == 0) row.ActorID = ID::ActorID(9);
    if (n == 1) row.ActorID = ID::ActorID(10);  // for sale, not bought
  });
  // The statuses are set directly on the loaded records, which grants nothing by itself; what is
  // open later comes from InitializeContents reading them. Reward 2 and product 1 keep their
  // default status as the counter-cases.
  RewardStatusFiles::Ins().Load(ID::RewardID(0), false)->StatusID = ID::RewardStateID::Achived;
  RewardStatusFiles::Ins().Load(ID::RewardID(1), false)->StatusID = ID::RewardStateID::Achived;
  TpProductStatusFiles::Ins().Load(ID::TpProductID(0), false)->StatusID = ID::ProductStateID::Purchased;

  unlock.IsUnlocked(ID::MapID(30));  // asked about before start-up: stays where it is
  unlock.InitializeContents();

  // One InitializeContents call writes the record twice. The exact match also shows that the
  // question about map 30 wrote nothing.
  EXPECT_EQ(TakeWritten(), (std::vector<std::string>{"Localfiles/UnlockData.twp", "Localfiles/UnlockData.twp"}));
  // Counted before the song questions below, since asking about a song without an entry would add
  // one.
  ASSERT_EQ(unlock.Songs.size(), kReleasedSongs.size()) << "only released songs gain entries";
  EXPECT_EQ(unlock.Maps.front().MapID, ID::MapID(30));
  // New entries go behind existing ones and are not sorted by id: map 30, asked about first, stays
  // in front of map 0.
  EXPECT_EQ(unlock.Maps[1].MapID, ID::MapID(0));
  EXPECT_TRUE(unlock.IsUnlocked(SongID(1), DifficultID::Easy)) << "catalogue default";
  EXPECT_FALSE(unlock.IsUnlocked(SongID(1), DifficultID::Hard));
  EXPECT_TRUE(unlock.IsUnlocked(SongID(2), DifficultID::Hard)) << "reward";
  // Reward 0 is achieved, yet only its song is held back; the character and the world of the same
  // row open in the next two checks.
  EXPECT_FALSE(unlock.IsUnlocked(SongID(4), DifficultID::Easy)) << "a song not on display";
  EXPECT_TRUE(unlock.IsUnlocked(ID::ActorID(5)));
  EXPECT_TRUE(unlock.IsUnlocked(ID::MapID(7)));
  EXPECT_FALSE(unlock.IsUnlocked(ID::ActorID(6)));
  EXPECT_TRUE(unlock.IsUnlocked(ID::ActorID(9))) << "bought product";
  EXPECT_FALSE(unlock.IsUnlocked(ID::ActorID(10)));

  // A lost unlock file regains everything at the next start.
  UnlockData::Initialize(UnlockData());
  // Only the unlock record was replaced. The reward and product statuses are still in place, and
  // the rules rebuild the grants from them.
  UnlockData::Ins()->InitializeContents();
  EXPECT_TRUE(UnlockData::Ins()->IsUnlocked(SongID(2), DifficultID::Hard));
  EXPECT_TRUE(UnlockData::Ins()->IsUnlocked(ID::ActorID(9)));
  EXPECT_TRUE(UnlockData::Ins()->IsUnlocked(ID::MapID::Main_01));
}

TEST_F(Unlocks, SeasonalFlagsOpenTheirSongsForGoodAndAlwaysWrite) {
  RemoteConfig_Data none;
  unlock.InitializeOnRemoteSettingsLoaded(none);
  EXPECT_EQ(TakeWritten(), std::vector<std::string>{"Localfiles/UnlockData.twp"});
  EXPECT_FALSE(unlock.IsUnlocked(SongID::p003, DifficultID::Easy));

  RemoteConfig_Data both;
  both.IsOpen_Haloween2024 = true;
  both.IsOpen_Cristmas2024 = true;
  unlock.InitializeOnRemoteSettingsLoaded(both);
  EXPECT_TRUE(unlock.IsUnlocked(SongID::p003, DifficultID::Hard));
  // The same reach as SetUnlock without a list: up to Hard, but not Awake.
  EXPECT_FALSE(unlock.IsUnlocked(SongID::p003, DifficultID::Awake));
  EXPECT_TRUE(unlock.IsUnlocked(SongID::p005, DifficultID::Normal));

  // The flags only ever add here: running again with both off does not lock what they opened.
  unlock.InitializeOnRemoteSettingsLoaded(none);
  EXPECT_TRUE(unlock.IsUnlocked(SongID::p003, DifficultID::Easy)) << "a season that ends keeps its song";
}

}  // namespace
