// The world banner of the built header, browsed by touch on the saved unlock
// state of a fresh start: the song-select categories All and Main_01, the
// world map's Main_00 and Main_01.
#include "scenes/common/BannerSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/HeaderObject.h"
#include "tests/scenes/support/MenuSceneTest.h"

namespace {

using ID::MapID;

// Browses the banner of a header built by MakeHeader through Initialize, arrow taps, swipes and
// SetMapID, then compares the list, the selected map and the sprite with what the unlock state
// allows. SetUp subscribes a counter to the banner's change event before the test body runs, so a
// test can tell a silent setup from an announced choice. The ordeal test builds a second header
// with its own counter, because the fixture's header exists before the ordeal is set.
class BannerSelectorTest : public tw::test::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    header = MakeHeader();
    ASSERT_TRUE(header && header->Banner);
    banner = header->Banner.Get();
    banner->OnBannerChanged += [this] { ++changes; };
  }
  void TearDown() override {
    // SceneResources is shared between tests, so an ordeal left set here would fix the song-select
    // banner of the next one.
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
    MenuSceneTest::TearDown();
  }
  // Whether the banner shows the picture of map once the cache has it.
  bool Shows(MapID map) {
    // The steps give a requested picture time to arrive. A null cache entry counts as not shown,
    // so an image without a sprite cannot match it by accident.
    Step(2);
    const auto expected = BannerOf(map);
    return expected && banner->BannerImage->GetSprite() == expected;
  }
  static std::shared_ptr<engine::Sprite> BannerOf(MapID map) {
    return AssetsCache::Get<engine::Sprite>(map.BannerAddress());
  }
  // Call it before Initialize: the list is built there from the unlock state, so a later lock
  // would not show in it.
  void Lock(MapID map) { UserData::Unlock()->GetOrAddStatus(map).Unlocked = false; }

  HeaderObject* header = nullptr;
  BannerSelector* banner = nullptr;
  // Counts from SetUp to the end of the test and is not reset between calls, so expectations on it
  // are running totals.
  int changes = 0;
};

TEST_F(BannerSelectorTest, SongSelectListsAllFirstWithoutTheFirstWorldAndTheMapListsThePlainWorlds) {
  header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  EXPECT_TRUE(banner->IsSongSelect);
  EXPECT_EQ(banner->SelectableMapIDList, (std::vector<MapID>{MapID::All, MapID::Main_01}));
  EXPECT_TRUE(banner->LeftButton->gameObject()->ActiveSelf());
  EXPECT_TRUE(banner->RightButton->gameObject()->ActiveSelf());

  // The same banner is set up again as the world map's, which must replace the song-select list
  // and hide the arrows shown a moment ago.
  banner->Initialize(header, MapID::Main_00, false);
  EXPECT_EQ(banner->SelectableMapIDList, (std::vector<MapID>{MapID::Main_00, MapID::Main_01}));
  EXPECT_EQ(banner->SelectedMapID(), MapID::Main_00);
  EXPECT_FALSE(banner->LeftButton->gameObject()->ActiveSelf()) << "the map has no arrows";
  EXPECT_FALSE(banner->RightButton->gameObject()->ActiveSelf());
  EXPECT_EQ(changes, 0) << "setting up raises nothing";
}

TEST_F(BannerSelectorTest, TheStoredCategoryIsShownAndOneNoLongerSelectableFallsBackToAll) {
  struct Case {
    MapID stored;
    MapID shown;
  };
  // Main_00 is unlocked but not a song-select category, while Main_03 is in neither list of a
  // fresh start; both must end at All.
  for (const Case& c : {Case{MapID::Main_01, MapID::Main_01}, Case{MapID::Main_00, MapID::All},
                        Case{MapID::Main_03, MapID::All}, Case{MapID::All, MapID::All}}) {
    // The category has to be stored before Initialize, which picks the starting entry from it.
    UserDatas::MiscData::LastSelectedSongSelectCategoryID(c.stored);
    header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
    EXPECT_EQ(banner->SelectedMapID(), c.shown) << c.stored.EnumName();
    EXPECT_TRUE(Shows(c.shown)) << c.stored.EnumName();
  }
}

TEST_F(BannerSelectorTest, TapsOnTheArrowsStepAndWrapRoundTheList) {
  header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  Step(40);
  ASSERT_TRUE(Shows(MapID::All));
  Screenshot("banner-songselect-all");

  struct Case {
    const char* arrow;
    MapID shown;
  };
  // With the list All, Main_01 the index runs 0, 1, 0, 1, 0, so both ends are crossed once in each
  // direction.
  const Case taps[] = {{"right", MapID::Main_01}, {"right", MapID::All} /* past the last: the first */,
                       {"left", MapID::Main_01} /* before the first: the last */, {"left", MapID::All}};
  int expectedChanges = 0;
  for (const Case& c : taps) {
    Tap(std::string(c.arrow) == "right" ? banner->RightButton.Get() : banner->LeftButton.Get());
    EXPECT_EQ(banner->SelectedMapID(), c.shown) << c.arrow;
    // The expectation rises before the comparison: one tap must raise exactly one change.
    EXPECT_EQ(changes, ++expectedChanges) << c.arrow;
    EXPECT_TRUE(Shows(c.shown)) << c.arrow;
    Step(20);
  }
  // The four taps ended on All, so one more step to the right brings up Main_01 for the picture.
  Tap(banner->RightButton.Get());
  Step(20);
  Screenshot("banner-songselect-main01");
}

TEST_F(BannerSelectorTest, ASwipeOverTheBannerIsNoTap) {
  header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  Step(40);
  // From the left arrow across the banner, and along the banner past the right arrow.
  Swipe(Centre(banner->LeftButton.Get()), Centre(banner->BannerButton.Get()));
  // Ends 200 units beyond the arrow's centre, so the finger passes over the arrow without starting
  // on it.
  Swipe(Centre(banner->BannerButton.Get()), Centre(banner->RightButton.Get()) + engine::Vector2{200, 0});
  EXPECT_EQ(banner->SelectedMapID(), MapID::All);
  // With two entries, two unwanted steps would lead back to All; the counter catches what the
  // selected map alone would miss.
  EXPECT_EQ(changes, 0);
  // A tap after the swipes still works.
  Tap(banner->RightButton.Get());
  EXPECT_EQ(banner->SelectedMapID(), MapID::Main_01);
}

TEST_F(BannerSelectorTest, AOneEntryListChangesNothing) {
  Lock(MapID::Main_01);
  header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  ASSERT_EQ(banner->SelectableMapIDList, std::vector<MapID>{MapID::All});
  Step(40);
  // Wrapping in a list of one lands on index 0 again, and such a step must not be announced in
  // either direction.
  Tap(banner->RightButton.Get());
  Step(20);
  Tap(banner->LeftButton.Get());
  EXPECT_EQ(banner->SelectedMapIndex, 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(BannerSelectorTest, SetMapIDRebuildsTheListAndAlwaysRaisesTheChange) {
  banner->Initialize(header, MapID::Main_00, false);
  banner->SetMapID(MapID::Main_00);
  EXPECT_EQ(changes, 1) << "also when the world is the one shown";

  // A world unlocked while the scene is open appears at the next choice.
  UserData::Unlock()->GetOrAddStatus(MapID::Main_01).Unlocked = false;
  banner->Initialize(header, MapID::Main_00, false);
  ASSERT_EQ(banner->SelectableMapIDList, std::vector<MapID>{MapID::Main_00});
  // The banner's list still holds Main_00 alone at this point. SetMapID must rebuild it before
  // searching, or Main_01 would fall back to the first entry.
  UserData::Unlock()->SetUnlock(MapID::Main_01);
  banner->SetMapID(MapID::Main_01);
  EXPECT_EQ(banner->SelectedMapID(), MapID::Main_01);
  EXPECT_TRUE(Shows(MapID::Main_01));

  // A world outside the list shows the first entry.
  banner->SetMapID(MapID::Main_03);
  EXPECT_EQ(banner->SelectedMapID(), MapID::Main_00);
  // One change for each SetMapID call: Main_00, Main_01 and the fallback from Main_03. The second
  // Initialize in between adds none.
  EXPECT_EQ(changes, 3);
}

TEST_F(BannerSelectorTest, OnlyTheLatestRequestedBannerIsShown) {
  header->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  Step(5);
  ASSERT_TRUE(Shows(MapID::All));
  // Main_01's banner is not cached yet; All's is, so it is set at once.
  banner->IncrementSelectedMapIndex(+1);
  // No frame passes between the two steps, so the request for Main_01 is still open when All is
  // chosen again.
  banner->IncrementSelectedMapIndex(-1);
  EXPECT_TRUE(Shows(MapID::All)) << "the older request's late arrival changes nothing";
  Step(5);
  EXPECT_EQ(banner->BannerImage->GetSprite(), BannerOf(MapID::All));
}

TEST_F(BannerSelectorTest, DuringAnOrdealTheSongSelectBannerIsFixed) {
  // Must come before MakeHeader so that the new header already finds the ordeal when it is made.
  SceneResources::Ins()->OrdealID = ID::OrdealID(0);
  // Made during the ordeal.
  HeaderObject* ordealHeader = MakeHeader();
  ASSERT_TRUE(ordealHeader);
  BannerSelector* fixed = ordealHeader->Banner.Get();
  int fixedChanges = 0;
  fixed->OnBannerChanged += [&] { ++fixedChanges; };
  ordealHeader->SetActorID();
  ordealHeader->Initialize(HeaderObject::eType::SongSelect, HeaderObject::eSequence::MusicSelect);
  Step(40);

  EXPECT_EQ(fixed->BannerImage->GetSprite(), fixed->OrdealBanner);
  // Without this check, the comparison above would also hold if both sprites were null.
  ASSERT_NE(fixed->OrdealBanner, nullptr);
  EXPECT_FALSE(fixed->LeftButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(fixed->RightButton->gameObject()->ActiveSelf());
  EXPECT_FALSE(fixed->LeftButton->Collision());
  EXPECT_FALSE(fixed->RightButton->Collision());
  EXPECT_FALSE(fixed->BannerButton->Interactable());
  Tap(fixed->BannerButton.Get());
  EXPECT_EQ(fixedChanges, 0);
  // Hides the fixture's header, which would otherwise share the screenshot with the ordeal's.
  header->gameObject()->SetActive(false);
  Step();
  Screenshot("banner-songselect-ordeal");
}

}  // namespace
