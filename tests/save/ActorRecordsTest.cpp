// The character records: chosen characters and their swap, the point
// balance and its bounds, the statuses and pairs reached from the choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/ExpTable.h"
#include "engine/storage/SaveFiles.h"
#include "masterdata/id/IDConstructorCache.h"
#include "masterdata/id/ISkillTable.h"
#include "masterdata/ids/ActorRecord.h"
#include "save/SaveDebugFlags.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorDataSO.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using engine::LogLevel;
using tw::test::SaveTest;

// Starts each test from new records for the chosen characters, their statuses and their pairs.
// These sit behind static accessors shared by the whole process, so SetUp loads them again, and
// the saved counter tells how often the live ActorData has announced a write.
class ActorRecords : public SaveTest {
 protected:
  void SetUp() override {
    ActorData::LoadOrDefault(std::make_shared<UserDatas::SO::ActorDataSO>(), "", true);
    ActorStatusFiles::Ins().Initialize(SaveFileSO<ActorStatus>::FromRecord(ActorStatus()), true);
    ActorPairFiles::Ins().Initialize(SaveFileSO<ActorPair>::FromRecord(ActorPair()), true);
    // Subscribed after the load, because it is the record Ins() returns from then on that has to
    // carry the handler.
    ActorData::Ins()->OnSaved += [this] { ++saved; };
  }
  void TearDown() override {
    // The handler captures this fixture. Left in place, it would count into a destroyed object the
    // next time the record is saved.
    ActorData::Ins()->OnSaved.Clear();
    SaveDebugFlags::IsPutTpLog = false;
  }
  static ActorData& Actor() { return *ActorData::Ins(); }
  // Goes through Load instead of the live record, so a check on it tells what reached the file.
  std::int32_t StoredTP() const { return ActorData::Load("", false)->TP; }

  int saved = 0;
};

TEST_F(ActorRecords, ANewRecordChoosesTheFirstTwoCharacters) {
  ActorData data;
  EXPECT_EQ(data.MainID, ID::ActorID::Marbelle);
  EXPECT_EQ(data.PartnerID, ID::ActorID::Pelwyn);
  EXPECT_EQ(data.TP, 0);
  EXPECT_EQ(data.Version, "1.00a");
  ActorStatus status;
  EXPECT_EQ(status.ActorID, ID::ActorID::Invalid);
  EXPECT_EQ(status.SkillActorID, ID::ActorID::Invalid);
  EXPECT_EQ(status.Level, 0);
}

// Both ways of changing the balance end in 0 to 99999999. 300 - 500 gives -200 and becomes 0;
// 99999990 + 50 gives 100000040 and becomes 99999999. 99999999 plus the largest 32-bit value is
// 2247483646, which no longer fits 32 bits, so the sum has to be made and bounded in 64 bits
// before it is narrowed. The most negative case is halved and stays within 64 bits.
TEST_F(ActorRecords, ThePointBalanceStaysWithinItsBounds) {
  struct Case {
    std::int64_t start;
    bool increment;
    std::int64_t value;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {0, false, 1500, 1500},
      {300, true, -500, 0},
      {0, false, -1, 0},
      {0, false, 100000000, 99999999},
      {99999990, true, 50, 99999999},
      {99999999, true, std::numeric_limits<std::int32_t>::max(), 99999999},
      {5, true, std::numeric_limits<std::int64_t>::min() / 2, 0},
      {1234, true, 0, 1234},
  };
  for (const Case& c : cases) {
    // Assigned directly, past the setters, so a case starts from its own balance and not from the
    // result of the one before.
    Actor().TP = static_cast<std::int32_t>(c.start);
    if (c.increment) Actor().IncrementTP(c.value);
    else Actor().SetTP(c.value);
    EXPECT_EQ(Actor().TP, c.expected) << c.start << (c.increment ? " + " : " -> ") << c.value;
  }
}

TEST_F(ActorRecords, AChangedBalanceIsWrittenAndAnnouncedAndNoChangeIsNot) {
  Actor().SetTP(300);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(StoredTP(), 300);

  // The comparison is made on the bounded value. 300 again and + 0 change nothing; -50 becomes 0,
  // which differs from 300 and is the second save; -1 becomes 0 too and is no change.
  Actor().SetTP(300);
  Actor().IncrementTP(0);
  Actor().SetTP(-50);  // 0
  Actor().SetTP(-1);   // still 0
  EXPECT_EQ(saved, 2);
  EXPECT_EQ(StoredTP(), 0);
  EXPECT_FALSE(log.Contains("[TP増減]")) << "the change log is a debug switch";

  SaveDebugFlags::IsPutTpLog = true;
  Actor().IncrementTP(250);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[TP増減] 0 → 250"));
}

// A file can hold what the setters would never store, so the same bounds apply on loading: -40 is
// read as 0, and 2147483647, the largest 32-bit value, as 99999999.
TEST_F(ActorRecords, ABalanceReadFromAFileIsKeptWithinItsBounds) {
  for (const auto& [stored, expected] : std::vector<std::pair<std::string, int>>{
           {"123", 123}, {"-40", 0}, {"2147483647", 99999999}, {"100000000", 99999999}}) {
    engine::SaveFiles::SaveText("ActorData", "{\"TP\": " + stored + "}", "Localfiles/ActorData.twp");
    ActorData::LoadOrDefault(std::make_shared<UserDatas::SO::ActorDataSO>(), "", true);
    EXPECT_EQ(Actor().TP, expected) << stored;
  }
}

TEST_F(ActorRecords, ChoosingTheOtherOfThePairSwapsThem) {
  struct Case {
    bool main;  // SetMainID, else SetPartnerID
    int actor;
    int mainAfter, partnerAfter;
  };
  // The cases run in order, each from the pair the last one left. From main 0 and partner 1 the
  // pairs are 1/0, 1/0, 5/0, 0/5 and 0/7. A choice that would put one character in both places
  // swaps the two instead.
  const std::vector<Case> cases = {
      {true, 1, 1, 0},   // the partner as main: they swap
      {true, 1, 1, 0},   // the main again: nothing changes
      {true, 5, 5, 0},   // someone else as main
      {false, 5, 0, 5},  // the main as partner: they swap
      {false, 7, 0, 7},
  };
  Actor().MainID = ID::ActorID(0);
  Actor().PartnerID = ID::ActorID(1);
  for (const Case& c : cases) {
    if (c.main) Actor().SetMainID(ID::ActorID(c.actor), true);
    else Actor().SetPartnerID(ID::ActorID(c.actor), true);
    EXPECT_EQ(Actor().MainID, ID::ActorID(c.mainAfter)) << c.actor;
    EXPECT_EQ(Actor().PartnerID, ID::ActorID(c.partnerAfter)) << c.actor;
    std::shared_ptr<ActorData> stored = ActorData::Load("", false);
    EXPECT_EQ(stored->MainID, ID::ActorID(c.mainAfter)) << "written with save";
    EXPECT_EQ(stored->PartnerID, ID::ActorID(c.partnerAfter));
  }
  EXPECT_EQ(saved, 0) << "the choice is written without OnSaved";

  // The live record now has 3 as its main character, while the file still holds the 0 of the last
  // saved case.
  Actor().SetMainID(ID::ActorID(3), false);
  EXPECT_EQ(ActorData::Load("", false)->MainID, ID::ActorID(0)) << "without save nothing is written";
}

// The expectations on statuses and pairs compare pointers: the accessors must hand out the very
// records cached in the sets, so that a change made through one is seen through the other. A pair
// is ordered, which makes 2 with 6 and 6 with 2 two separate records.
TEST_F(ActorRecords, TheChoiceReachesItsStatusesAndPairs) {
  Actor().MainID = ID::ActorID(2);
  Actor().PartnerID = ID::ActorID(6);
  EXPECT_EQ(Actor().MainStatus()->ActorID, ID::ActorID(2));
  EXPECT_EQ(Actor().PartnerStatus()->ActorID, ID::ActorID(6));
  EXPECT_EQ(Actor().MainStatus(), ActorStatusFiles::Ins().Load(ActorStatusKey(2), false));
  EXPECT_EQ(Actor().MainPartnerPair(), ActorPairFiles::Ins().Load(ID::ActorID(2), ID::ActorID(6), false));
  EXPECT_EQ(Actor().PartnerMainPair(), ActorPairFiles::Ins().Load(ID::ActorID(6), ID::ActorID(2), false));
  EXPECT_NE(Actor().MainPartnerPair(), Actor().PartnerMainPair());

  EXPECT_EQ(Actor().SkillID(), ID::ActorID(2)) << "an invalid skill character means the main one";
  // The skill character is kept in the main character's status, here that of character 2, and not
  // in ActorData.
  Actor().SetSkillID(ID::ActorID(9), true);
  EXPECT_EQ(Actor().SkillID(), ID::ActorID(9));
  EXPECT_EQ(Actor().SkillStatus()->ActorID, ID::ActorID(9));
  // Initialising again replaces the cached records, so the next check reads what was written to
  // the file.
  ActorStatusFiles::Ins().Initialize(SaveFileSO<ActorStatus>::FromRecord(ActorStatus()), true);
  EXPECT_EQ(Actor().MainStatus()->SkillActorID, ID::ActorID(9)) << "the main character's status was written";
}

// Level counts from zero, the text from one, with at least two digits: 0 shows as 01 and 98 as 99,
// while 99 takes a third digit and shows as 100.
TEST_F(ActorRecords, LevelsShowFromOne) {
  struct Case {
    int level;
    const char* text;
  };
  for (const Case& c : {Case{0, "01"}, Case{9, "10"}, Case{98, "99"}, Case{99, "100"}}) {
    ActorStatus status;
    status.Level = c.level;
    EXPECT_EQ(status.LevelDispText(), c.text);
  }
}

TEST_F(ActorRecords, AStatusWritesItself) {
  // Save takes no key, so the record itself has to lead back to the entry of character 4. The
  // second Initialize then makes sure the value comes from the file.
  std::shared_ptr<ActorStatus> status = ActorStatusFiles::Ins().Load(ActorStatusKey(4), false);
  status->Exp = 33.5f;
  status->Save();
  ActorStatusFiles::Ins().Initialize(SaveFileSO<ActorStatus>::FromRecord(ActorStatus()), true);
  EXPECT_EQ(ActorStatusFiles::Ins().Load(ActorStatusKey(4), false)->Exp, 33.5f);
}

// Marbelle and Pelwyn need 100, 150, 200 and then 50 a level.
class Growth : public ActorRecords {
 protected:
  void SetUp() override {
    ActorRecords::SetUp();
    ID::ActorID::MakeConstructorCaches();
    auto table = std::make_shared<ExpTable>();
    table->Experiences = {100, 150, 200};
    // Keeps the first three needs and adds seventeen of 50, which gives twenty entries for levels
    // 0 to 19. Level 19 is therefore the cap in the tests below.
    table->Experiences.resize(20, 50);
    actors = std::make_unique<tw::test::ScopedTable<ID::ActorID>>([table](int n, ID::ActorRecord& row) {
      if (n == 0 || n == 1) row.ExpTable = table;
    });
  }
  static ActorStatus Status(ID::ActorID actor, int level, float exp) {
    ActorStatus status;
    status.ActorID = actor;
    status.Level = level;
    status.Exp = exp;
    // A total other than zero shows that points are added to it and do not replace it.
    status.TotalExp = 1000;
    return status;
  }
  // A member, so that the table is still in place while the test body runs; a local of SetUp would
  // be gone by then.
  std::unique_ptr<tw::test::ScopedTable<ID::ActorID>> actors;
};

// Points join the experience already gathered, then each level passed takes its need away. In the
// first case 40 + 250 = 290, less 100 is 190, less 150 is 40, which stops below 200 at level 2. In
// the last one 5000 less 50 reaches level 19, where the other 4950 stay.
TEST_F(Growth, ExperienceClimbsLevelsUpToTheCap) {
  struct Case {
    int level;
    float exp, points;
    int levelUps, levelAfter;
    float expAfter;
  };
  const std::vector<Case> cases = {
      {0, 40, 250, 2, 2, 40},     // 60 to leave level 0, 150 to leave level 1, 40 short of 200
      {0, 0, 99, 0, 0, 99},
      {2, 150, 50, 1, 3, 0},      // exactly the need
      {19, 30, 500, 0, 19, 530},  // at the cap the points only gather
      {18, 0, 5000, 1, 19, 4950},
  };
  for (const Case& c : cases) {
    ActorStatus status = Status(ID::ActorID::Marbelle, c.level, c.exp);
    EXPECT_EQ(status.AddExp(c.points), c.levelUps) << c.level << " + " << c.points;
    EXPECT_EQ(status.Level, c.levelAfter) << c.level << " + " << c.points;
    EXPECT_EQ(status.Exp, c.expAfter) << c.level << " + " << c.points;
    // The total takes the full points, including those that no longer raise a level.
    EXPECT_EQ(status.TotalExp, 1000 + c.points);
  }
}

// The check on the character comes before any change: level, experience and total all keep their
// values, and an error is logged.
TEST_F(Growth, AnInvalidCharacterGainsNothing) {
  ActorStatus status = Status(ID::ActorID::Invalid, 2, 10);
  EXPECT_EQ(status.AddExp(300), 0);
  EXPECT_EQ(status.Level, 2);
  EXPECT_EQ(status.Exp, 10);
  EXPECT_EQ(status.TotalExp, 1000);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "ActorID is not valid."));
}

TEST_F(Growth, TheBarAndTheCapFollowTheSkillTable) {
  ActorStatus marbelle = Status(ID::ActorID::Marbelle, 1, 75);
  EXPECT_TRUE(marbelle.IsSkillTableExist());
  // Level 1 needs 150, so 75 fills half the bar. At level 19 below the need is 50, and 100 gives
  // 2.0.
  EXPECT_EQ(marbelle.ExpPercentage(), 0.5f);
  EXPECT_FALSE(marbelle.IsLevelLimit());
  ASSERT_TRUE(marbelle.CurrentSkillTable().has_value());
  EXPECT_EQ(marbelle.CurrentSkillTable()->IntValue(), 1);
  marbelle.Level = 19;
  marbelle.Exp = 100;
  EXPECT_TRUE(marbelle.IsLevelLimit());
  EXPECT_EQ(marbelle.ExpPercentage(), 2.0f) << "points gathered at the cap go past a full bar";

  // A character whose skill table type is unknown.
  auto& cache = IDConstructorCache<ID::iface::ISkillTable>::Cache;
  const auto kept = cache;
  (*cache)[1] = nullptr;
  // The same level and experience as Marbelle had above, and the same experience table; only the
  // missing skill table brings the bar to 0.
  ActorStatus pelwyn = Status(ID::ActorID::Pelwyn, 1, 75);
  EXPECT_FALSE(pelwyn.IsSkillTableExist());
  EXPECT_EQ(pelwyn.ExpPercentage(), 0.0f);
  EXPECT_FALSE(pelwyn.CurrentSkillTable().has_value());
  cache = kept;
}

}  // namespace
