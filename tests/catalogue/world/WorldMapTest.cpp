// The worlds: names, content addresses, saved status, the worlds the player
// may pick and each world's music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MapRecord.h"
#include "masterdata/ids/MapStateID.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::MapID;
using Tarnwick::SystemBGM::Cue;
using Maps = std::vector<MapID>;
using namespace tw::test;

TEST(MapID, NamesAndAddresses) {
  // 44 is a count, so the defined values run from 0 to 43 and 44 is the first that prints as
  // Invalid.
  EXPECT_EQ(MapID::Count(), 44);
  ExpectNames<MapID>({{0, "All"},
                      {1, "Main_00"},
                      {4, "Main_03"},
                      {5, "Reserved_005"},
                      {20, "Reserved_020"},
                      {21, "Sub_01"},
                      {23, "Sub_03"},
                      {24, "Reserved_024"},
                      {40, "Reserved_040"},
                      {41, "Special_01"},
                      {43, "Special_03"},
                      {44, "Invalid (44)"}});
  // 11 is the number of values outside the Reserved_ naming: All, four Main, three Sub and three
  // Special worlds. Naming a reserved slot changes this number.
  EXPECT_EQ(ExpectFreeSlotRule<MapID>("Reserved_"), 11);
  // Main_04 does not parse because the slot after Main_03 is still Reserved_005.
  ExpectParses<MapID>({{"Reserved_024", 24}, {"Main_04", -1}, {"all", -1}});

  EXPECT_EQ(MapID::AddressPrefix(), "Maps/MapID/");
  EXPECT_EQ(MapID::Main_01.Address(), "Maps/MapID/Main_01");
  EXPECT_EQ(MapID::Sub_02.BannerAddress(), "Maps/Banners/Sub_02");
  EXPECT_EQ(MapID::Special_03.MapLabel(), "Special_03");
  // All has no special banner rule: the general address built from its name and the dedicated
  // function must agree.
  EXPECT_EQ(MapID::All.BannerAddress(), MapID::AllBannerAddres());
  EXPECT_EQ(MapID::AllBannerAddres(), "Maps/Banners/All");
  EXPECT_EQ(MapID(44).MapLabel(), "Invalid (44)");
  for (int n : {-1, 0, 1, 43, 44}) EXPECT_EQ(MapID(n).IsAll(), n == 0) << n;
}

TEST(MapID, BgmFollowsTheWorldAndItsCompletion) {
  struct Case {
    MapID map;
    Cue before, after;
  };
  // Main_00 keeps its own cue after completion, while Main_01 to Main_03 fall back to Home. Other
  // worlds, and values that are not worlds, use Home in both cases.
  for (const Case& c : std::vector<Case>{
           {MapID::Main_00, Cue::World0_Progress, Cue::World0_Progress},
           {MapID::Main_01, Cue::World1_Progress, Cue::Home},
           {MapID::Main_02, Cue::World2_Progress, Cue::Home},
           {MapID::Main_03, Cue::World3_Progress, Cue::Home},
           {MapID::All, Cue::Home, Cue::Home},
           {MapID::Sub_01, Cue::Home, Cue::Home},
           {MapID::Special_01, Cue::Home, Cue::Home},
           {MapID::Invalid, Cue::Home, Cue::Home},
           {MapID(44), Cue::Home, Cue::Home},
       }) {
    EXPECT_EQ(c.map.GetBgmID(false), c.before) << c.map.ToString();
    EXPECT_EQ(c.map.GetBgmID(true), c.after) << c.map.ToString();
  }
  // The numbers the cue sheet knows.
  EXPECT_EQ(static_cast<int>(Cue::Home), 1);
  // The numbers do not follow the world order: world 0 is 4 and world 1 is 3. A cue therefore
  // cannot be worked out by adding the world number to a base.
  EXPECT_EQ(static_cast<int>(Cue::World0_Progress), 4);
  EXPECT_EQ(static_cast<int>(Cue::World1_Progress), 3);
  EXPECT_EQ(static_cast<int>(Cue::World2_Progress), 6);
  EXPECT_EQ(static_cast<int>(Cue::World3_Progress), 7);
}

class SelectableWorlds : public ::testing::Test {
 protected:
  // Worlds 1, 2, 21 and 41 released; 3 internal; order keys as given.
  ScopedTable<MapID> table{[](int n, ID::MapRecord& row) {
    // Internal and Reserved are two different ways of not being released, and both must keep a
    // world off the list.
    row.ReleaseStateID = (n == 1 || n == 2 || n == 21 || n == 41) ? ID::ContentStateID::Release
                         : n == 3                                   ? ID::ContentStateID::Internal
                                                                    : ID::ContentStateID::Reserved;
    // Equal keys for the worlds other than 41 make the tie-breaking visible.
    row.OrderIndex = n == 41 ? 0 : 5;
  }};
  FakeStatusStore store;
  ScopedStatusStore installed{&store};

  // Sets the fake unlock data directly, which leaves the list of saves empty for the tests that
  // check it.
  void Unlock(std::initializer_list<int> maps) {
    for (int n : maps) store.unlock.SetUnlock(MapID(n));
  }
};

TEST_F(SelectableWorlds, DisplayableUnlockedWorldsByOrderThenValue) {
  Unlock({1, 2, 3, 21, 41});
  // 41 sorts first; 1, 2 and 21 share a key and stay in value order; 3 is not released.
  EXPECT_EQ(MapID::GetUserSelectableList(), (Maps{MapID::Special_01, MapID::Main_00, MapID::Main_01, MapID::Sub_01}));
}

TEST_F(SelectableWorlds, ALockedWorldIsLeftOutAndGainsALockedEntry) {
  Unlock({2});
  EXPECT_EQ(MapID::GetUserSelectableList(), Maps{MapID::Main_01});
  for (int n : {1, 21, 41}) {
    // Asking whether a displayable world is unlocked adds a locked entry when there is none. The
    // store is not prefilled in this fixture, so these entries can come from the list call alone.
    EXPECT_TRUE(FakeUnlockData::Has(store.unlock.maps, n)) << n;
    EXPECT_FALSE(FakeUnlockData::Unlocked(store.unlock.maps, n)) << n;
  }
  EXPECT_FALSE(FakeUnlockData::Has(store.unlock.maps, 0)) << "worlds not on display are not asked about";
  EXPECT_FALSE(FakeUnlockData::Has(store.unlock.maps, 3));
  // Adding those entries changes memory only and must not cause a write.
  EXPECT_TRUE(store.unlock.saves.empty());
}

TEST_F(SelectableWorlds, EveryCallBuildsANewList) {
  Unlock({1, 2});
  Maps first = MapID::GetUserSelectableList();
  // Clearing the returned list must not affect the next call, so callers may change their copy
  // freely.
  first.clear();
  EXPECT_EQ(MapID::GetUserSelectableList(), (Maps{MapID::Main_00, MapID::Main_01}));
}

TEST_F(SelectableWorlds, NothingUnlockedOrNoUnlockRecordGivesAnEmptyList) {
  EXPECT_TRUE(MapID::GetUserSelectableList().empty());
  Unlock({1});
  // World 1 is unlocked, but without an unlock record it cannot be looked up. The result is an
  // empty list, not an error.
  store.hasUnlock = false;
  EXPECT_TRUE(MapID::GetUserSelectableList().empty());
}

TEST_F(SelectableWorlds, TheReleaseFilterKeepsValueOrderOrSortsStably) {
  // The keys are now 41: 0, 2: 1, and 5 for both 21 and 1.
  table[2].OrderIndex = 1;
  Maps input{MapID(41), MapID(3), MapID(21), MapID(2), MapID(1)};
  using Release = ID::ReleasableContentIDExtensions;
  // Without sorting, the input order is kept and just world 3 drops out.
  EXPECT_EQ(Release::WhereDisplay(input, false), (Maps{MapID(41), MapID(21), MapID(2), MapID(1)}));
  // With sorting, 2 moves ahead of 21. 21 stays before 1 because they share key 5 and the input
  // had them in that order, not because of their values.
  EXPECT_EQ(Release::WhereDisplay(input, true), (Maps{MapID(41), MapID(2), MapID(21), MapID(1)}));
  EXPECT_FALSE(Release::IsDisplay(MapID(3)));
  EXPECT_FALSE(Release::IsDisplay(MapID(44))) << "an undefined world reads the invalid row";
}

TEST(MapID, StatusComesFromTheSaveData) {
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  store.FillAll();
  // Compares addresses, so Status must hand out the store's own object and not a copy.
  for (MapID map : MapID::MakeEnumerable()) EXPECT_EQ(map.Status(), &store.maps[map.IntValue()]) << map.ToString();
  EXPECT_EQ(MapID(44).Status(), nullptr);
  EXPECT_EQ(MapID::Invalid.Status(), nullptr);
}

TEST(MapStateID, FourStates) {
  ExpectNames<ID::MapStateID>(
      {{0, "NoOpen"}, {1, "NoSearched"}, {2, "Searching"}, {3, "Completed"}, {4, "Invalid (4)"}});
}

}  // namespace
