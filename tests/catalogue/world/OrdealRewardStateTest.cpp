// Ordeals and rewards as the world map reads them: saved state through the
// save layer, the requirement text, and the pictures loaded into and read
// from the asset cache.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/RewardStateID.h"
#include "masterdata/ids/SongID.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::OrdealID;
using ID::RewardID;
using namespace tw::test;

// Value 1 is spelled "Achived" here, while OrdealStateID spells its own state "Achieved". Names
// are matched as they are spelled, so the usual spelling parses to -1 instead of 1, and text that
// names this state has to keep the short form.
TEST(RewardStateID, NamesAsTheSavedDataSpellThem) {
  ExpectNames<ID::RewardStateID>({{0, "NoAchived"}, {1, "Achived"}, {2, "Invalid (2)"}});
  ExpectParses<ID::RewardStateID>({{"Achieved", -1}});
}

// An ordeal's answers come from the record in the installed store whose StatusID decides both
// queries. Occurring and Achieved exclude each other, and a record left as FillAll made it answers
// false to both.
TEST(OrdealID, SavedStateReadsTheOrdealsRecord) {
  FakeStatusStore store;
  store.FillAll();
  ScopedStatusStore installed(&store);
  // The index into the store is the ID's own value: Main01_Song01 is 50, so 52 is Main01_Song03
  // and 53 is Main01_Song04. Record 54, Main01_Song05, stays untouched as the case with neither
  // state.
  store.ordeals[52].StatusID = ID::OrdealStateID::Occurring;
  store.ordeals[53].StatusID = ID::OrdealStateID::Achieved;
  store.ordeals[53].ChallengesCount = 4;

  struct Case {
    OrdealID id;
    bool achieved, occurring;
  };
  for (const Case& c : {Case{OrdealID::Main01_Song03, false, true}, Case{OrdealID::Main01_Song04, true, false},
                        Case{OrdealID::Main01_Song05, false, false}}) {
    EXPECT_EQ(c.id.IsAchieved(), c.achieved) << c.id.ToString();
    EXPECT_EQ(c.id.IsOccurring(), c.occurring) << c.id.ToString();
  }
  EXPECT_EQ(OrdealID::Main01_Song04.Status()->GetChallengesCount(), 4);

  // The queries above went through the store, so the list has to be emptied before the check that
  // undefined values are not asked for. Defined values run from 0 to 201, which makes 202 the
  // first one past the end.
  store.asked.clear();
  EXPECT_FALSE(OrdealID::Invalid.IsAchieved());
  EXPECT_FALSE(OrdealID(202).IsOccurring());
  EXPECT_TRUE(store.asked.empty()) << "an undefined ordeal never reaches the save data";
  EXPECT_EQ(OrdealID::Invalid.Status(), nullptr);
}

// No store is installed in this test, so Status() has no record to return, and both queries must
// turn that null into false. The test depends on the other tests taking their store out again,
// which ScopedStatusStore does at the end of its scope.
TEST(OrdealID, WithoutSaveDataNothingIsAchieved) {
  EXPECT_EQ(OrdealID::Main01_Song01.Status(), nullptr);
  EXPECT_FALSE(OrdealID::Main01_Song01.IsAchieved());
  EXPECT_FALSE(OrdealID::Main01_Song01.IsOccurring());
}

TEST(RewardID, SavedStateReadsTheRewardsRecord) {
  FakeStatusStore store;
  store.FillAll();
  ScopedStatusStore installed(&store);
  // Reward 65 is Main01_Actor01. Its neighbour 66, Main01_Actor02, keeps the filled-in state,
  // which shows that one record's change does not leak into the next.
  store.rewards[65].StatusID = ID::RewardStateID::Achived;
  EXPECT_EQ(RewardID::Main01_Actor01.Status()->GetStatusID(), ID::RewardStateID::Achived);
  EXPECT_EQ(RewardID::Main01_Actor02.Status()->GetStatusID(), ID::RewardStateID::NoAchived);
  EXPECT_EQ(RewardID::Invalid.Status(), nullptr);
}

// The count is written without padding and is followed directly by its counter word inside the
// colour and size tags. One digit and two digits are both tried, since the rest of the string must
// come out the same around them.
TEST(OrdealID, RequirementTextKeepsEverythingButTheNumber) {
  EXPECT_EQ(OrdealID::GetOrdealDialogText(3), "ゲージ <color=#E26719><size=120%>3本</size></color> 以上でクリア！");
  EXPECT_EQ(OrdealID::GetOrdealDialogText(12), "ゲージ <color=#E26719><size=120%>12本</size></color> 以上でクリア！");
}

// An asset cache for the picture tests: loads are recorded, each waits one
// step, and afterwards the sprite is cached under its address.
class PictureLoads : public ::testing::Test {
 protected:
  // Both hooks capture this fixture. The loader notes the address as soon as it is called, but the
  // sprite can be found by the lookup only after the routine from Arrive has been resumed past its
  // yield, so a test can tell a requested picture from one that has arrived.
  void SetUp() override {
    ID::CachedAssets::SetLoader([this](std::string_view address, const engine::TypeInfo& type) -> engine::Routine {
      loads.emplace_back(address);
      // Type descriptions are compared by address, so the request has to be for Sprite itself and
      // not for some other engine type.
      EXPECT_EQ(&type, &engine::Sprite::StaticType());
      // The address arrives as a view that may not outlive this call, while the routine is resumed
      // later. It is therefore copied into a string, which the coroutine keeps as its own
      // parameter.
      return Arrive(std::string(address));
    });
    ID::CachedAssets::SetLookup([this](std::string_view address, const engine::TypeInfo&) -> std::shared_ptr<engine::Object> {
      // Arrive stores the sprite before it lists the address, so an address found here has an
      // entry in the map and at() does not throw. Anything else gives null, as for a picture that
      // was not loaded.
      for (const std::string& a : cached)
        if (a == address) return sprites.at(a);
      return nullptr;
    });
  }
  // The hooks point into this fixture and would dangle once it is destroyed, so they are taken out
  // here. The song infos are static as well: a table of null entries, one for each song, replaces
  // whatever a test has set.
  void TearDown() override {
    ID::CachedAssets::SetLoader(nullptr);
    ID::CachedAssets::SetLookup(nullptr);
    ID::SongID::SongInfos(std::vector<std::shared_ptr<ID::SongInfo>>(ID::SongID::Count()));
  }

  engine::Routine Arrive(std::string address) {
    // This one yield is the wait. The first step stops here with nothing cached, and the second
    // files the sprite and ends the routine.
    co_yield nullptr;
    // Loading an address again puts a new sprite in place of the old one, so a pointer taken
    // before a reload no longer equals the cached one.
    sprites[address] = std::make_shared<engine::Sprite>();
    cached.push_back(address);
  }

  // Steps a picture routine as a runner would: a yielded load runs to its
  // end before the routine resumes. Returns how many times it yielded.
  static int Run(engine::Routine routine) {
    int yields = 0;
    while (routine.MoveNext()) {
      // Only the outer routine's yields are counted. Arrive's own yield is used up by the inner
      // loop, so a picture that needs one load gives 1, and a routine that ends without waiting
      // gives 0.
      ++yields;
      engine::Routine nested = routine.TakeNested();
      while (nested.MoveNext()) {
      }
    }
    return yields;
  }

  static ID::Ordeal_Song Song(int song) {
    ID::Ordeal_Song entry;
    entry.SongID = ID::SongID(song);
    return entry;
  }

  std::vector<std::string> loads;
  std::vector<std::string> cached;
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
};

TEST_F(PictureLoads, AnOrdealShowsItsFirstSongsJacket) {
  ScopedTable<OrdealID> table([](int n, ID::OrdealRecord& row) {
    if (n == 100) row.SongDatas = {Song(101), Song(102)};
  });
  // GetSprite reads the cache and starts no load of its own. The list checked below confirms it:
  // one address is recorded although the sprite was asked for before LoadSprite ran.
  EXPECT_EQ(OrdealID::Main02_Song01.GetSprite(), nullptr) << "nothing before the load";
  EXPECT_EQ(Run(OrdealID::Main02_Song01.LoadSprite()), 1);
  std::string jacket = ID::SongID(101).JacketAddress();
  // The row holds songs 101 and 102, and the jacket of 102 must not be requested.
  EXPECT_EQ(loads, std::vector<std::string>{jacket});
  EXPECT_EQ(OrdealID::Main02_Song01.GetSprite(), sprites.at(jacket));
}

// With no song entry there is no address to wait for, so the routine ends on its first step
// instead of yielding an empty load.
TEST_F(PictureLoads, AnOrdealWithoutSongsHasNoPicture) {
  ScopedTable<OrdealID> table;
  EXPECT_EQ(Run(OrdealID::Main02_Song01.LoadSprite()), 0);
  EXPECT_EQ(Run(OrdealID::Invalid.LoadSprite()), 0);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(OrdealID::Main02_Song01.GetSprite(), nullptr);
}

TEST_F(PictureLoads, ARewardShowsThePictureOfItsKind) {
  const int song = 104;
  auto info = std::make_shared<ID::SongInfo>();
  // Only index 3, the value of Awake, is marked as having a jacket of its own. A load for that
  // difficulty gets the suffix "_3", and Hard, index 2, falls back to the common address.
  info->UniqueJacketExist = DifBool({false, false, false, true});
  std::vector<std::shared_ptr<ID::SongInfo>> infos(ID::SongID::Count());
  infos[song] = info;
  ID::SongID::SongInfos(infos);
  const std::string common = ID::SongID(song).JacketAddress();
  const std::string awake = common + "_3";

  struct Case {
    ID::RewardTypeID kind;
    std::vector<ID::DifficultID> difficulties;
    std::string loaded;  // the address loaded
    std::string shown;   // the address of the sprite shown; empty for none
  };
  // The last difficulty in the row picks the address to load: {Hard, Awake} ends in "_3", while
  // {Awake, Hard} gives the common one, as does an empty list. What is shown depends on the kind
  // as well. Sprites stay cached from case to case, and the fourth case shows the common jacket
  // that the second and third have loaded, so the order of the rows matters.
  const std::vector<Case> cases = {
      {ID::RewardTypeID::Difficulty, {ID::DifficultID::Hard, ID::DifficultID::Awake}, awake, awake},
      {ID::RewardTypeID::Difficulty, {ID::DifficultID::Awake, ID::DifficultID::Hard}, common, common},
      {ID::RewardTypeID::Song, {}, common, common},
      {ID::RewardTypeID::Song, {ID::DifficultID::Awake}, awake, common},
      {ID::RewardTypeID::Item, {ID::DifficultID::Awake}, awake, ""},
      {ID::RewardTypeID::Map, {}, common, ""},
      {ID::RewardTypeID::Invalid, {}, common, ""},
  };
  for (const Case& c : cases) {
    ScopedTable<RewardID> table([&](int n, ID::RewardRecord& row) {
      if (n != 100) return;
      row.RewardTypeID = c.kind;
      row.SongID = ID::SongID(song);
      row.DifficultIDs = c.difficulties;
    });
    // Only the record of requests starts afresh for each case; the cached sprites are kept.
    loads.clear();
    EXPECT_EQ(Run(RewardID::Main02_Song01.LoadSprite()), 1);
    EXPECT_EQ(loads, std::vector<std::string>{c.loaded}) << c.kind.EnumName();
    // The expected sprite is fetched after the load, because each load files a new object under
    // its address.
    std::shared_ptr<engine::Sprite> expected = c.shown.empty() ? nullptr : sprites.at(c.shown);
    EXPECT_EQ(RewardID::Main02_Song01.GetSprite(), expected) << c.kind.EnumName();
  }
}

// A character's picture comes from its own row, not from the asset cache, so it is available
// without any load. The second frame is a different sprite, to show that the first one is taken.
TEST_F(PictureLoads, ACharacterRewardShowsTheCharactersFirstIdleFrame) {
  auto idle = std::make_shared<engine::Sprite>();
  ScopedTable<ID::ActorID> actors([&](int n, ID::ActorRecord& row) {
    if (n == 7) row.CommonAnimations[0].Sprites = {idle, std::make_shared<engine::Sprite>()};
  });
  ScopedTable<RewardID> table([](int n, ID::RewardRecord& row) {
    if (n == 65) {
      row.RewardTypeID = ID::RewardTypeID::Actor;
      row.ActorID = ID::ActorID(7);
    }
    if (n == 66) {
      row.RewardTypeID = ID::RewardTypeID::Actor;
      row.ActorID = ID::ActorID(8);
    }
  });
  EXPECT_EQ(Run(RewardID::Main01_Actor01.LoadSprite()), 0) << "no song: nothing to load";
  EXPECT_EQ(RewardID::Main01_Actor01.GetSprite(), idle);
  // The capture begins after the successful read, so the error it finds belongs to the character
  // without frames. Actor 8 keeps its default row, and the read logs and returns null instead of
  // indexing an empty list.
  engine::LogCapture log;
  EXPECT_EQ(RewardID::Main01_Actor02.GetSprite(), nullptr) << "a character without frames";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite resource access error."));
}

// The kind alone does not start a load. The row says Song but its SongID keeps the default
// Invalid, so there is no jacket address to request or to look up.
TEST_F(PictureLoads, ARewardWithoutASongLoadsNothing) {
  ScopedTable<RewardID> table([](int n, ID::RewardRecord& row) {
    if (n == 65) row.RewardTypeID = ID::RewardTypeID::Song;
  });
  EXPECT_EQ(Run(RewardID::Main01_Actor01.LoadSprite()), 0);
  EXPECT_EQ(Run(RewardID::Invalid.LoadSprite()), 0);
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(RewardID::Main01_Actor01.GetSprite(), nullptr);
}

// This test stands outside the fixture so that no loader is installed. Load then returns a routine
// that holds nothing, reports itself done and can still be stepped, which lets callers do without
// a null check.
TEST(CachedAssets, WithoutALoaderThereIsNothingToWaitFor) {
  engine::Routine load = ID::CachedAssets::Load<engine::Sprite>("u000/Jacket");
  EXPECT_FALSE(load.IsValid());
  EXPECT_TRUE(load.IsDone());
  EXPECT_FALSE(load.MoveNext());

  ID::Ordeal_Song song;
  song.SongID = ID::SongID(101);
  ScopedTable<OrdealID> table([&](int n, ID::OrdealRecord& row) {
    if (n == 100) row.SongDatas = {song};
  });
  // LoadSprite yields even when the load it hands over is empty. The first step therefore returns
  // true and the second false, the same single wait as with a loader in place.
  engine::Routine picture = OrdealID::Main02_Song01.LoadSprite();
  EXPECT_TRUE(picture.MoveNext()) << "the picture's load still waits its frame";
  EXPECT_FALSE(picture.MoveNext());
}

}  // namespace
