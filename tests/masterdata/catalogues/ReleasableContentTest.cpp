// What of the releasable content is on display, and the stored development states.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/UserDataFolder.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ReleasableContentID.h"
#include "masterdata/ids/ReleasableContentRecord.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "tests/support/TempDataFolder.h"

namespace {

using ID::ContentStateID;
using ID::ReleasableContentIDExtensions;
using ID::SongID;

// Song rows 0..n-1 with these states and order keys.
void InstallSongs(const std::vector<ContentStateID>& states, const std::vector<int>& orders = {}) {
  auto table = std::make_shared<ID::SongRecords>();
  // The table covers all songs, whatever the length of states, which must not exceed
  // SongID::Count(). Songs past the end of states keep an empty row and so read the invalid one.
  table->ModifyRecordCount(SongID::Count());
  for (std::size_t i = 0; i < states.size(); ++i) {
    auto row = std::make_shared<ID::SongRecord>();
    row->ReleaseStateID = states[i];
    // Order keys may be left out or be fewer than the states; the missing ones count as 0.
    row->OrderIndex = i < orders.size() ? orders[i] : 0;
    table->Records[i] = row;
  }
  table->InvalidRecord = std::make_shared<ID::SongRecord>();
  // Reserved keeps songs without a row out of both filters, WhereDisplay and WhereNotReserved, so
  // a test sees just the songs it names.
  table->InvalidRecord->ReleaseStateID = ContentStateID::Reserved;
  SongID::SetInfo(table, false);
}

// Takes a vector as well as the result of a filter. For a filter the records are read during this
// loop, so the table installed at the time of the call counts.
std::vector<int> Numbers(const auto& sequence) {
  std::vector<int> out;
  for (SongID id : sequence) out.push_back(id.IntValue());
  return out;
}

class ReleasableContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the test body touches the preferences, so that the states it stores belong to the
    // temporary folder.
    engine::UserDataFolder::SetPath(data.Path());
    // Songs 0, 2 and 4 are released with the keys 5, 5 and 1. The tie between 0 and 2 is there to
    // test the stability of the sort.
    InstallSongs({ContentStateID::Release, ContentStateID::Develop, ContentStateID::Release, ContentStateID::Reserved,
                  ContentStateID::Release},
                 {5, 0, 5, 0, 1});
  }
  void TearDown() override {
    SongID::Original.reset();
    // The preferences are cleared while the temporary folder is still in use; the path goes back
    // only afterwards.
    engine::Preferences::DeleteAll();
    engine::UserDataFolder::ResetPath();
  }
  // A member, so the folder outlives TearDown and goes with the fixture object.
  tw::test::TempDataFolder data;
  const std::vector<SongID> five{SongID(0), SongID(1), SongID(2), SongID(3), SongID(4)};
};

TEST_F(ReleasableContent, OnlyReleaseIsOnDisplay) {
  struct Case {
    ContentStateID state;
    bool display;
    bool reserved;
  };
  // Display and reserved are not opposites: Internal, Develop, Private and the undefined state 9
  // are neither.
  const Case cases[] = {{ContentStateID::Release, true, false},   {ContentStateID::Internal, false, false},
                        {ContentStateID::Develop, false, false},  {ContentStateID::Private, false, false},
                        {ContentStateID::Reserved, false, true},  {ContentStateID(9), false, false}};
  for (const Case& c : cases) {
    // Replaces the whole table for each case, with a single row for song 0.
    InstallSongs({c.state});
    EXPECT_EQ(ReleasableContentIDExtensions::IsDisplay(SongID::Dummy), c.display) << c.state.IntValue();
    EXPECT_EQ(ReleasableContentIDExtensions::IsReserved(SongID::Dummy), c.reserved) << c.state.IntValue();
  }
  EXPECT_FALSE(ReleasableContentIDExtensions::IsDisplay(SongID(-1))) << "an undefined value has the invalid row's state";
}

TEST_F(ReleasableContent, FiltersKeepSourceOrderOrSortStablyByOrderIndex) {
  EXPECT_EQ(Numbers(ReleasableContentIDExtensions::WhereDisplay(five, false)), (std::vector<int>{0, 2, 4}));
  // Song 4 has key 1 and comes first; 0 and 2 share key 5 and keep their source order.
  EXPECT_EQ(Numbers(ReleasableContentIDExtensions::WhereDisplay(five, true)), (std::vector<int>{4, 0, 2}));
  // Drops only the reserved song 3; song 1, in development, stays.
  EXPECT_EQ(Numbers(ReleasableContentIDExtensions::WhereNotReserved(five)), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_TRUE(Numbers(ReleasableContentIDExtensions::WhereDisplay(std::vector<SongID>{}, true)).empty());
}

TEST_F(ReleasableContent, FiltersReadTheRecordsWhenWalked) {
  // Builds the filter without running it. The table from SetUp is replaced before the first pass,
  // so its songs 0, 2 and 4 never show up.
  auto shown = ReleasableContentIDExtensions::WhereDisplay(SongID::MakeEnumerable(), false);
  InstallSongs({ContentStateID::Develop, ContentStateID::Release});
  EXPECT_EQ(Numbers(shown), std::vector<int>{1});
  InstallSongs({ContentStateID::Release, ContentStateID::Release});
  EXPECT_EQ(Numbers(shown), (std::vector<int>{0, 1})) << "each pass filters again";
}

TEST_F(ReleasableContent, DevelopmentStatesAreStoredPerTypeAndChangeNothingOnDisplay) {
  const ID::IDTypeInfo& songs = SongID::StaticIDType();
  EXPECT_EQ(ReleasableContentIDExtensions::ReleaseStateKey(songs), "ContentState_SongID");
  EXPECT_EQ(ReleasableContentIDExtensions::GetReleaseState(songs), ContentStateID::Develop) << "nothing stored";
  EXPECT_EQ(ReleasableContentIDExtensions::GetMasterState(), ContentStateID::Develop);

  // The state for a type is clamped when stored: 7 becomes Reserved, the last state, and -3
  // becomes Release, the first.
  ReleasableContentIDExtensions::SetReleaseState(songs, ContentStateID(7));
  EXPECT_EQ(ReleasableContentIDExtensions::GetReleaseState(songs), ContentStateID::Reserved);
  ReleasableContentIDExtensions::SetReleaseState(songs, ContentStateID(-3));
  EXPECT_EQ(ReleasableContentIDExtensions::GetReleaseState(songs), ContentStateID::Release);
  // The fallback -9 differs from any clamped state, so reading 0 proves that the value was really
  // stored.
  EXPECT_EQ(engine::Preferences::GetInt("ContentState_SongID", -9), 0);

  ReleasableContentIDExtensions::SetMasterState(ContentStateID::Invalid);
  EXPECT_EQ(ReleasableContentIDExtensions::GetMasterState(), ContentStateID::Invalid) << "stored unclamped";
  // Writes the master key directly, past SetMasterState, to show that reading does not check the
  // number either. Callers must cope with undefined states.
  engine::Preferences::SetInt("ContentState_Master", 9);
  EXPECT_EQ(ReleasableContentIDExtensions::GetMasterState().IntValue(), 9) << "read back unchecked";

  // Same result as with nothing stored: the filters look at the records alone.
  EXPECT_EQ(Numbers(ReleasableContentIDExtensions::WhereDisplay(five, false)), (std::vector<int>{0, 2, 4}));
}

TEST_F(ReleasableContent, TheSharedRecordShapeHasNoValues) {
  using ID::ReleasableContentID;
  EXPECT_EQ(ReleasableContentID::Count(), 0);
  EXPECT_TRUE(ReleasableContentID::MakeList().empty());
  ReleasableContentID id(0);
  EXPECT_FALSE(id.IsValid());
  EXPECT_EQ(id.EnumName(), "Invalid (0)");
  // The catalogue is empty, so clamping 3 yields -1.
  id.SetClampValue(3);
  EXPECT_EQ(id.IntValue(), -1);
  EXPECT_EQ(ReleasableContentID::Parse("Release"), ReleasableContentID::Invalid);

  auto table = std::make_shared<ID::ReleasableContentRecords>();
  // Row 0 exists, but Count() is 0, and validity is judged by the count and not by the length of
  // the table.
  table->Records = {std::make_shared<ID::ReleasableContentRecord>()};
  table->InvalidRecord = std::make_shared<ID::ReleasableContentRecord>();
  table->InvalidRecord->OrderIndex = 7;
  table->InvalidRecord->ReleaseStateID = ContentStateID::Private;
  ReleasableContentID::SetInfo(table, false);
  EXPECT_EQ(ReleasableContentID(0).OrderIndex(), 7) << "even a row the table has is never read";
  EXPECT_EQ(ReleasableContentID(0).ReleaseStateID(), ContentStateID::Private);
  // TearDown resets the song table only, so this one has to be dropped here.
  ReleasableContentID::Original.reset();
}

}  // namespace
