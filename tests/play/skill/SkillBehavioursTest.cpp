// The seven skill behaviours inside the gauge: per difficulty, with and
// without each skill, and the cases where two skills meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/characters/SkillBehaviorClasses.h"
#include "catalogue/characters/SkillExtensions.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/DifficultID.h"
#include "play/skill/JudgeFluctuationInfo.h"
#include "play/skill/SkillDeath.h"
#include "play/skill/SkillExtensions.h"
#include "play/skill/SkillGuard.h"
#include "tests/play/gauge/GaugeFixture.h"

namespace {

using ID::DifficultID;
using ID::JudgeID;
using ID::NoteID;
using ID::SkillID;
using tw::test::Slot;

// Plays judgements through the gauge and compares how its total moves with amounts worked out by
// hand. A test initializes the gauge with a chart, a difficulty and a table of skill slots, sets
// the starting fill, then sends judgements. Initialize leaves the gauge empty, so the fill has to
// be set after it, and calling it again starts the next case within the same test. The last test
// puts a recording probe in place of the skill classes to check the order of the calls.
class Skills : public tw::test::GaugeFixture {
 protected:
  // The change of the gauge's total at each judgement of a tap.
  std::vector<float> Deltas(const std::vector<JudgeID>& grades, NoteID kind = NoteID::Tap) {
    std::vector<float> deltas;
    for (JudgeID grade : grades) {
      // The total spans the bars, so a delta stays right when a judgement crosses from one bar
      // into the next: 20500 to 19700 is -800, though the value inside the bar goes up.
      const float before = gauge.TotalValue();
      gauge.OnJudge(kind, grade, 0);
      deltas.push_back(gauge.TotalValue() - before);
    }
    return deltas;
  }
};

TEST_F(Skills, EveryKindHasItsBehaviourClass) {
  // Ties the list of kinds to the class names: a kind added without a class called "Skill.Skill"
  // plus its enum name fails here. None is the one kind that must give null, and it is left before
  // the pointer is used.
  for (SkillID kind : SkillID::MakeList()) {
    const auto behaviour = kind.GetSkillBehavior();
    if (kind == SkillID::None) {
      EXPECT_EQ(behaviour, nullptr);
      continue;
    }
    ASSERT_NE(behaviour, nullptr) << kind.EnumName();
    EXPECT_EQ(behaviour->GetTypeInfo().FullName(), "Skill.Skill" + kind.EnumName());
  }
}

// The must-have table: on a chart of 100 taps from one bar and 5000 points,
// JustPlus, Just, Near, Miss, Miss; per difficulty, with no skill and with
// each skill alone. Death dies at its second Miss (-1: never).
TEST_F(Skills, FluctuationAndDeathPerDifficultyAndSkill) {
  // With these settings the amounts are whole numbers, so the deltas can be compared exactly.
  // Tests that keep the defaults see 800.01 for a Just on Hard, where this table has 600.
  tw::test::InstallRoundSettings();
  struct Case {
    DifficultID difficulty;
    Slot skill;
    std::vector<float> deltas;
    int diesAt;  // the judgement whose damage is applied before the death
  };
  const Slot none{}, attack{SkillID::Attack, 50}, defense{SkillID::Defense, 500}, guard{SkillID::Guard, 1},
      damage{SkillID::Damage, 100}, death{SkillID::Death, 2}, just{SkillID::Just, 10}, boost{SkillID::Boost, 2000};
  const DifficultID E = DifficultID::Easy, N = DifficultID::Normal, H = DifficultID::Hard, A = DifficultID::Awake;
  // Eight rows per difficulty. Near earns half of a Just; Attack adds its 50 to all three earning
  // grades, Just adds 10 to a JustPlus and 2 to a Just, and Guard 1 clears the first Miss only.
  // Defense on Normal gives -600 + 500 = -100. Boost rows equal the rows without a skill.
  const Case cases[] = {
      // Easy: a Just earns 1000, a Miss costs 400.
      {E, none, {1000, 1000, 500, -400, -400}, -1},
      {E, attack, {1050, 1050, 550, -400, -400}, -1},
      {E, defense, {1000, 1000, 500, 500, 500}, -1},  // -400 + 500 > 0: no cost, 500 gained
      {E, guard, {1000, 1000, 500, 0, -400}, -1},
      {E, damage, {1000, 1000, 500, -500, -500}, -1},
      {E, death, {1000, 1000, 500, -400, -400}, 4},
      {E, just, {1010, 1002, 500, -400, -400}, -1},
      {E, boost, {1000, 1000, 500, -400, -400}, -1},
      // Normal: 800 and 600.
      {N, none, {800, 800, 400, -600, -600}, -1},
      {N, attack, {850, 850, 450, -600, -600}, -1},
      {N, defense, {800, 800, 400, -100, -100}, -1},
      {N, guard, {800, 800, 400, 0, -600}, -1},
      {N, damage, {800, 800, 400, -700, -700}, -1},
      {N, death, {800, 800, 400, -600, -600}, 4},
      {N, just, {810, 802, 400, -600, -600}, -1},
      {N, boost, {800, 800, 400, -600, -600}, -1},
      // Hard: 600 and 800.
      {H, none, {600, 600, 300, -800, -800}, -1},
      {H, attack, {650, 650, 350, -800, -800}, -1},
      {H, defense, {600, 600, 300, -300, -300}, -1},
      {H, guard, {600, 600, 300, 0, -800}, -1},
      {H, damage, {600, 600, 300, -900, -900}, -1},
      {H, death, {600, 600, 300, -800, -800}, 4},
      {H, just, {610, 602, 300, -800, -800}, -1},
      {H, boost, {600, 600, 300, -800, -800}, -1},
      // Awake: 500 and 1000.
      {A, none, {500, 500, 250, -1000, -1000}, -1},
      {A, attack, {550, 550, 300, -1000, -1000}, -1},
      {A, defense, {500, 500, 250, -500, -500}, -1},
      {A, guard, {500, 500, 250, 0, -1000}, -1},
      {A, damage, {500, 500, 250, -1100, -1100}, -1},
      {A, death, {500, 500, 250, -1000, -1000}, 4},
      {A, just, {510, 502, 250, -1000, -1000}, -1},
      {A, boost, {500, 500, 250, -1000, -1000}, -1},
  };
  // Two Misses at the end are needed to tell the effects apart: the guard is used up between them,
  // and Death 2 must survive index 3 and die at index 4.
  const std::vector<JudgeID> play{JudgeID::JustPlus, JudgeID::Just, JudgeID::Near, JudgeID::Miss, JudgeID::Miss};
  // Called once for all cases, so the death cases rely on the listeners staying attached through
  // each Initialize. The death count is therefore cleared by hand per case.
  Listen();
  for (const Case& c : cases) {
    const std::string name = c.difficulty.EnumName() + " with " + c.skill.kind.EnumName();
    gauge.Initialize(Chart(100, 0, 0), c.difficulty, ID::OrdealID::Invalid, Table(c.skill));
    Set(1, 5000);
    deaths = 0;
    std::vector<float> deltas = Deltas(play);
    if (c.diesAt >= 0) {
      EXPECT_EQ(deaths, 1) << name;
      EXPECT_TRUE(gauge.IsDeath) << name;
      EXPECT_EQ(gauge.TotalValue(), 0.0f) << name << ": emptied after the death";
      // One full bar of 10000 plus 5000. The sum includes the fatal judgement: on Hard 15000 + 600
      // + 600 + 300 - 800 - 800 = 14900.
      float expectedAtDeath = 15000;
      for (int i = 0; i <= c.diesAt; ++i) expectedAtDeath += c.deltas[static_cast<std::size_t>(i)];
      EXPECT_EQ(totalAtDeath, expectedAtDeath) << name << ": the listeners see the last values";
      EXPECT_EQ(Deltas({JudgeID::JustPlus}), std::vector<float>{0}) << name << ": dead, nothing counts";
      // What the fatal judgement changes is the emptying; the ones before it as listed.
      const auto before = static_cast<std::ptrdiff_t>(c.diesAt);
      // On Hard the last Miss takes the total from 15700 to 0, a measured delta of -15700 where
      // the table lists -800, so that entry is left out of the comparison.
      EXPECT_EQ(std::vector<float>(deltas.begin(), deltas.begin() + before),
                std::vector<float>(c.deltas.begin(), c.deltas.begin() + before))
          << name;
    } else {
      EXPECT_EQ(deaths, 0) << name;
      EXPECT_FALSE(gauge.IsDeath) << name;
      EXPECT_EQ(deltas, c.deltas) << name;
    }
  }
}

TEST_F(Skills, DeathAtTheThirdMissAfterItsDamage) {
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Death, 3}));
  Listen();
  // A total of 20500. Three Misses at 800 each leave 18100, which the death listener must still
  // see before the gauge is emptied.
  Set(2, 500);
  EXPECT_EQ(Deltas({JudgeID::Miss, JudgeID::Miss}), (std::vector<float>{-800, -800}));
  EXPECT_FALSE(gauge.IsDeath);
  gauge.OnJudge(NoteID::Tap, JudgeID::Miss, 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(totalAtDeath, 18100.0f) << "the third Miss's damage is applied first";
  EXPECT_EQ(gauge.Count, 0);
  EXPECT_EQ(gauge.Value, 0.0f);
  // Goes past OnJudge on purpose of the check: the dead state must also stop a direct change of
  // the value.
  gauge.Fluctuation(5000, true);
  EXPECT_EQ(gauge.Value, 0.0f) << "a dead gauge takes nothing";

  // A retry starts the count again.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Death, 3}));
  EXPECT_FALSE(gauge.IsDeath);
  ASSERT_EQ(gauge.SkillBehaviourList.size(), 1u);
  // The earlier play used up all three Misses, so a 3 here shows that the behaviour starts afresh.
  // The size check above guards the index, and the cast to a reference throws if the slot holds
  // another class.
  EXPECT_EQ(dynamic_cast<Skill::SkillDeath&>(*gauge.SkillBehaviourList[0]).Count, 3);
  gauge.OnJudge(NoteID::Tap, JudgeID::Miss, 0);
  EXPECT_FALSE(gauge.IsDeath);

  // A parameter of 1 or less dies at the first Miss.
  for (int param : {1, 0, -3}) {
    gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Death, param}));
    // A Near first shows that even a parameter of 0 or -3 does not kill at the start or on another
    // grade; it takes a Miss.
    gauge.OnJudge(NoteID::Tap, JudgeID::Near, 0);
    EXPECT_FALSE(gauge.IsDeath) << param;
    gauge.OnJudge(NoteID::Tap, JudgeID::Miss, 0);
    EXPECT_TRUE(gauge.IsDeath) << param;
  }
}

TEST_F(Skills, ALaterDamageSeesWhatAnEarlierGuardLeft) {
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid,
                   Table({SkillID::Guard, 2}, {SkillID::Damage, 100}));
  Set(1, 5000);
  // Skills change the same amount one after the other. The guard turns -800 into 0, then the
  // damage makes it -100, twice; with the guard used up the third Miss costs 800 + 100.
  EXPECT_EQ(Deltas({JudgeID::Miss, JudgeID::Miss, JudgeID::Miss}), (std::vector<float>{-100, -100, -900}));
  // The third Miss found no guard left, and the count stays at 0 instead of going negative.
  EXPECT_EQ(dynamic_cast<Skill::SkillGuard&>(*gauge.SkillBehaviourList[0]).Count, 0);

  // The other way round the guard clears the damage too.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid,
                   Table({SkillID::Damage, 100}, {SkillID::Guard, 2}));
  Set(1, 5000);
  // Here the damage comes first: -900 is cleared to 0 twice, and the third Miss pays it in full.
  EXPECT_EQ(Deltas({JudgeID::Miss, JudgeID::Miss, JudgeID::Miss}), (std::vector<float>{0, 0, -900}));
  gauge.OnJudge(NoteID::Tap, JudgeID::Just, 0);
  EXPECT_EQ(gauge.LastJudgement().Amount, gauge.RecoverBases[0]) << "a guard leaves the other grades alone";
}

TEST_F(Skills, DefenseTakesTheKindsRecoverWeight) {
  // The defaults: a Miss costs 800 on a tap, 400 on a slide; slides weigh 0.5.
  gauge.Initialize(Chart(50, 50, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Defense, 1000}));
  Listen();
  Set(1, 5000);
  // -800 + 1000 is above 0, so the Miss is cleared and the whole parameter is gained, not the
  // remaining 200. The gain is applied apart from the judgement, whose own amount reads 0.
  EXPECT_EQ(Deltas({JudgeID::Miss}, NoteID::Tap), std::vector<float>{1000});
  EXPECT_EQ(gauge.LastJudgement().Amount, 0.0f);
  // The weight counts only in the test against the cost: -400 + 500 is above 0, yet the gain is
  // the full 1000 and not 500.
  EXPECT_EQ(Deltas({JudgeID::Miss}, NoteID::Slide), std::vector<float>{1000}) << "-400 + 0.5 x 1000 > 0";
  // Two Misses with two changes each.
  EXPECT_EQ(changes, 4) << "the gain and the cleared amount are each applied";

  gauge.Initialize(Chart(50, 50, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Defense, 500}));
  Set(1, 5000);
  EXPECT_EQ(Deltas({JudgeID::Miss}, NoteID::Tap), std::vector<float>{-300});
  // While the cost is not covered, the weight shows in the result: -400 + 0.5 x 500 = -150.
  EXPECT_EQ(Deltas({JudgeID::Miss}, NoteID::Slide), std::vector<float>{-150});
  // -800 + 800 is not above 0: the Miss costs nothing and gains nothing.
  gauge.Initialize(Chart(50, 50, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Defense, 800}));
  Set(1, 5000);
  EXPECT_EQ(Deltas({JudgeID::Miss}, NoteID::Tap), std::vector<float>{0});
}

TEST_F(Skills, JustAndAttackAddToTheGrades) {
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Just, 10}));
  Set(1, 0);
  gauge.OnJudge(NoteID::Tap, JudgeID::JustPlus, 0);
  // Read from the judgement, not as a difference of totals: near 10000 neighbouring floats lie
  // about 0.001 apart, too coarse for the tolerance of EXPECT_FLOAT_EQ at 810.
  EXPECT_FLOAT_EQ(gauge.LastJudgement().Amount, 800.01f + 10);
  gauge.OnJudge(NoteID::Tap, JudgeID::Just, 0);
  EXPECT_FLOAT_EQ(gauge.LastJudgement().Amount, 800.01f + 2);
  gauge.OnJudge(NoteID::Tap, JudgeID::Near, 0);
  EXPECT_FLOAT_EQ(gauge.LastJudgement().Amount, 800.01f / 2);
  gauge.OnJudge(NoteID::Tap, JudgeID::Miss, 0);
  EXPECT_EQ(gauge.LastJudgement().Amount, -800.0f);

  // Attack on a kind the chart has none of: the amount is the parameter alone.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID::Attack, 50}));
  Set(1, 5000);
  // The flick's base is 0, so Near gives 0 + 50. Attack adds nothing to a Miss, which stays at 0.
  EXPECT_EQ(Deltas({JudgeID::Near, JudgeID::Miss}, NoteID::Flick), (std::vector<float>{50, 0}));
  EXPECT_TRUE(gauge.LastJudgement().NoteID == NoteID::Flick && !gauge.LastJudgement().IsFluctuation);

  // Two skills in a row both add.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid,
                   Table({SkillID::Attack, 50}, {SkillID::Just, 10}, {SkillID::Attack, 5}));
  Set(1, 0);
  gauge.OnJudge(NoteID::Tap, JudgeID::JustPlus, 0);
  // All three slots add to one amount, 50 + 10 + 5, and the repeated Attack counts again.
  EXPECT_FLOAT_EQ(gauge.LastJudgement().Amount, 800.01f + 65);
}

TEST_F(Skills, BoostSlotsSumForTheStartEffect) {
  const auto table = Table({SkillID::Boost, 2000}, {SkillID::Attack, 50}, {SkillID::Boost, 1000});
  // Sums the slots of the asked kind, 2000 + 1000; the Attack's 50 between them stays out.
  EXPECT_EQ(ID::SkillExtensions::GetSkillParam(table, SkillID::Boost), 3000);
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, table);
  // Slots of the same kind are not merged: each Boost has a behaviour of its own.
  EXPECT_EQ(gauge.SkillBehaviourList.size(), 3u);
  EXPECT_EQ(gauge.TotalValue(), 0.0f) << "boost fills only through the start effect";
}

TEST_F(Skills, SlotsInTableOrderAndEmptySlotsSkipped) {
  // The pairs keep the empty slot as None with 0, so an index here is the slot's number. The
  // gauge's list below drops it, and Just moves from slot 2 to index 1.
  const auto pairs = ID::SkillExtensions::GetSkills(Table({SkillID::Guard, 4}, {}, {SkillID::Just, 9}));
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0], (std::pair<SkillID, std::int32_t>{SkillID::Guard, 4}));
  EXPECT_EQ(pairs[1], (std::pair<SkillID, std::int32_t>{SkillID::None, 0}));
  EXPECT_EQ(pairs[2], (std::pair<SkillID, std::int32_t>{SkillID::Just, 9}));

  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid,
                   Table({SkillID::Guard, 4}, {}, {SkillID::Just, 9}));
  ASSERT_EQ(gauge.SkillBehaviourList.size(), 2u);
  EXPECT_EQ(gauge.SkillBehaviourList[0]->GetTypeInfo().FullName(), "Skill.SkillGuard");
  EXPECT_EQ(gauge.SkillBehaviourList[0]->Param, 4);
  EXPECT_EQ(gauge.SkillBehaviourList[1]->Param, 9);

  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table());
  EXPECT_TRUE(gauge.SkillBehaviourList.empty()) << "a table of None slots";
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard);
  EXPECT_TRUE(gauge.SkillBehaviourList.empty()) << "no table";
  // A kind without a class is left out of the list instead of leaving a null entry in it.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid, Table({SkillID(42), 5}));
  EXPECT_TRUE(gauge.SkillBehaviourList.empty()) << "an undefined kind";
}

}  // namespace

namespace tw::test {

// Records the order of the gauge's calls.
struct Probe : Skill::SkillBehaviorBase {
  TW_TYPE(Probe, Skill::SkillBehaviorBase)
  static inline std::vector<std::string>* calls = nullptr;
  void Initialize(std::int32_t param) override {
    // The base call stores Param, which the later hooks print to tell one slot from another. The
    // pointer to the log is used unchecked, so a test must set it before the gauge creates a
    // probe.
    SkillBehaviorBase::Initialize(param);
    calls->push_back("Initialize " + std::to_string(param));
  }
  void OnPlayStart(PlayGauge&) override { calls->push_back("OnPlayStart " + std::to_string(Param)); }
  void OnFluctuationCalculation(PlayGauge& gauge, Skill::JudgeFluctuationInfo& info) override {
    calls->push_back("Calculation " + std::to_string(Param) + " at " + std::to_string(gauge.Value));
    // Leaves a trace in the amount, so the test can see that each slot's change reaches the gauge.
    info.Amount += 1;
  }
  void OnJudge(PlayGauge& gauge, Skill::JudgeFluctuationInfo&) override {
    // The value logged here tells whether the amount has been applied by the time this hook runs.
    calls->push_back("Judge " + std::to_string(Param) + " at " + std::to_string(gauge.Value));
  }
  void OnPlayEnd(PlayGauge&) override { calls->push_back("OnPlayEnd " + std::to_string(Param)); }
};

}  // namespace tw::test

namespace {

using tw::test::Probe;

TEST_F(Skills, TheGaugeCallsItsSkillsInSlotOrderAroundEachJudgement) {
  std::vector<std::string> calls;
  Probe::calls = &calls;
  // The lookup ignores the name it is given and returns the probe for any kind. It has to be in
  // place before Initialize creates the behaviours.
  Skill::SkillBehaviorClasses::SetLookup(
      [](std::string_view) -> const engine::TypeInfo* { return &Probe::StaticType(); });
  gauge.OnJudgeAllowed += [&] { calls.push_back("OnJudgeAllowed"); };
  // The None slot carries a 5 so that a wrongly created behaviour would show up in the log as
  // "Initialize 5".
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID::Invalid,
                   Table({SkillID::Attack, 1}, {SkillID::None, 5}, {SkillID::Just, 3}));
  Set(1, 5000);
  gauge.OnJudge(NoteID::Tap, JudgeID::Miss, 0);
  gauge.OnPlayEnd();
  // Lookup and pointer are static and outlive the test, while the log is a local. Both are reset
  // only after OnPlayEnd, which still writes to the log.
  Skill::SkillBehaviorClasses::SetLookup({});
  Probe::calls = nullptr;
  // Each phase runs through all slots before the next begins. Both calculations see 5000, and both
  // judge hooks see 4202, the value after the change of -798.
  EXPECT_EQ(calls, (std::vector<std::string>{"Initialize 1", "Initialize 3", "OnJudgeAllowed", "OnPlayStart 1",
                                             "OnPlayStart 3", "Calculation 1 at 5000.000000",
                                             "Calculation 3 at 5000.000000", "Judge 1 at 4202.000000",
                                             "Judge 3 at 4202.000000", "OnPlayEnd 1", "OnPlayEnd 3"}));
  // The Miss's -800 plus 1 from each of the two probes.
  EXPECT_EQ(gauge.LastJudgement().Amount, -798.0f);
}

}  // namespace

// This name is not one of the "Skill.Skill" names that the kinds resolve to, so the probe reaches
// the gauge through the replaced lookup.
TW_DEFINE_TYPE(tw::test::Probe, "Tests.Skill.Probe") {}
