// The gauge: recover and damage bases, bars with carry, death, the ordeal's
// required bars and the boost fill.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "masterdata/ids/DifficultID.h"
#include "tests/play/gauge/GaugeFixture.h"
#include "tests/support/TestRuntime.h"

namespace {

using ID::DifficultID;
using ID::JudgeID;
using ID::NoteID;
using ID::SkillID;
using tw::test::Slot;

class Gauge : public tw::test::GaugeFixture {};

TEST_F(Gauge, BasesShareTheTotalRecoverByTheKindsWeights) {
  // The defaults of a new entry: recover 80001, damage 800, slides weigh half.
  gauge.Initialize(Chart(600, 200, 100), DifficultID::Hard);
  // The total is divided by the weighted count: 600 + 200 * 0.5 + 100 = 800, and 80001 / 800 =
  // 100.00125 for a tap or flick. A slide gets half of that. Damage is not shared out, only
  // weighted: 800, 400, 800.
  EXPECT_NEAR(gauge.RecoverBases[0], 100.00125f, 1e-4f);
  EXPECT_NEAR(gauge.RecoverBases[1], 50.000625f, 1e-4f);
  EXPECT_NEAR(gauge.RecoverBases[2], 100.00125f, 1e-4f);
  EXPECT_EQ(gauge.DamageBases, (std::vector<float>{800, 400, 800}));
  // An all-Just play earns the total recover.
  EXPECT_NEAR(gauge.RecoverBases[0] * 600 + gauge.RecoverBases[1] * 200 + gauge.RecoverBases[2] * 100, 80001.0f, 0.05f);

  Listen();
  Set(1, 5000);
  // A Near earns half the tap base, about 50, and LastJudgement keeps that amount together with
  // the gap passed in.
  gauge.OnJudge(NoteID::Tap, JudgeID::Near, 0.02f);
  EXPECT_NEAR(gauge.Value, 5000 + 100.00125f / 2, 1e-3f);
  EXPECT_FLOAT_EQ(gauge.LastJudgement().Amount, gauge.RecoverBases[0] * 0.5f);
  EXPECT_EQ(gauge.LastJudgement().Gap, 0.02f);
  // Set writes the fields directly and raises no event, so each judgement starts from 5000 and the
  // changes counted below come from OnJudge alone.
  Set(1, 5000);
  gauge.OnJudge(NoteID::Slide, JudgeID::Miss, 0);
  EXPECT_EQ(gauge.Value, 4600.0f);
  Set(1, 5000);
  gauge.OnJudge(NoteID::Flick, JudgeID::Miss, 0);
  EXPECT_EQ(gauge.Value, 4200.0f);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(countSteps.empty());
}

TEST_F(Gauge, ThirteenJustsOfAHundredTapsFillABar) {
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Normal);
  Listen();
  EXPECT_FLOAT_EQ(gauge.RecoverBases[0], 800.01f);
  // Just and JustPlus earn the same. Twelve of them make 9600.12, short of a bar; the thirteenth
  // brings 10400.13, which is one bar of 10000 and 400.13 left over.
  for (int i = 0; i < 13; ++i) gauge.OnJudge(NoteID::Tap, i % 2 ? JudgeID::Just : JudgeID::JustPlus, 0);
  EXPECT_EQ(gauge.Count, 1);
  EXPECT_NEAR(gauge.Value, 400.13f, 0.01f);
  EXPECT_EQ(countSteps, (std::vector<std::int32_t>{+1}));
  EXPECT_NEAR(gauge.TotalValue(), 10400.13f, 0.01f);
  EXPECT_NEAR(gauge.ValueRatio(), 0.040013f, 1e-5f);
}

TEST_F(Gauge, FluctuationCarriesBetweenBars) {
  struct Case {
    int count;
    float value, add;
    int endCount;
    float endValue;
    std::vector<std::int32_t> steps;
  };
  // Count and value act as one total with 10000 to a bar: 3/500 is 30500, minus 25500 leaves 5000,
  // so three bars are lost. The top is bar 30 with a full 10000, a total of 310000; there a full
  // bar no longer carries, and 29/9000 plus 12000 is cut from 311000 to that.
  const Case cases[] = {
      {0, 300, -800, 0, 0, {}},                     // the floor
      {2, 300, -800, 1, 9500, {-1}},
      {3, 500, -25500, 0, 5000, {-1, -1, -1}},      // one event per bar
      {1, 500, -25500, 0, 0, {-1}},                 // down to the floor
      {0, 0, 35000, 3, 5000, {+1, +1, +1}},
      {0, 9999, 1, 1, 0, {+1}},                     // exactly full starts the next bar
      {30, 9000, 5000, 30, 10000, {}},              // held at the top without an event
      {29, 9000, 12000, 30, 10000, {+1}},
      {30, 10000, -800, 30, 9200, {}},
      {4, 2500, 0, 4, 2500, {}},
  };
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Normal);
  Listen();
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.count) + "/" + std::to_string(c.value) + " + " + std::to_string(c.add);
    Set(c.count, c.value);
    countSteps.clear();
    changes = 0;
    // With callbacks on, OnGaugeChanged comes once per call, however many bars were crossed and
    // even when the amount is 0 or the gauge is held at an end.
    gauge.Fluctuation(c.add, true);
    EXPECT_EQ(gauge.Count, c.endCount) << name;
    EXPECT_EQ(gauge.Value, c.endValue) << name;
    EXPECT_EQ(countSteps, c.steps) << name;
    EXPECT_EQ(changes, 1) << name;

    Set(c.count, c.value);
    countSteps.clear();
    changes = 0;
    // The second argument only silences the events; the arithmetic must come out the same.
    gauge.Fluctuation(c.add, false);
    EXPECT_EQ(gauge.Count, c.endCount) << name << " without callbacks";
    EXPECT_EQ(gauge.Value, c.endValue) << name << " without callbacks";
    EXPECT_TRUE(countSteps.empty() && changes == 0) << name << " without callbacks";
  }
  Set(29, 9000);
  EXPECT_FALSE(gauge.IsMaxLimit());
  Set(30, 10000);
  EXPECT_TRUE(gauge.IsMaxLimit());
}

TEST_F(Gauge, AKindWithoutJudgementsInTheChartChangesNothing) {
  gauge.Initialize(Chart(100, 0, 50), DifficultID::Normal);
  EXPECT_EQ(gauge.RecoverBases[1], 0.0f);
  EXPECT_EQ(gauge.DamageBases[1], 0.0f);
  Listen();
  Set(1, 5000);
  // The slide bases are 0, so even a Miss has no amount.
  for (JudgeID grade : JudgeID::MakeList()) gauge.OnJudge(NoteID::Slide, grade, 0);
  gauge.OnJudge(NoteID::Tap, JudgeID(7), 0);
  gauge.OnJudge(NoteID::Invalid, JudgeID::Miss, 0);
  EXPECT_EQ(gauge.TotalValue(), 15000.0f);
  // Fluctuation would raise OnGaugeChanged even for an amount of 0, so OnJudge must leave it out
  // when there is nothing to apply.
  EXPECT_EQ(changes, 0) << "no amount, nothing applied";
  EXPECT_FALSE(gauge.LastJudgement().IsFluctuation);

  // A chart with no judgements at all.
  gauge.Initialize(Chart(0, 0, 0), DifficultID::Normal);
  // With no judgements the weighted count is 0, and the bases have to be 0 and not the infinity or
  // NaN of a division by it.
  EXPECT_EQ(gauge.RecoverBases, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(gauge.DamageBases, (std::vector<float>{0, 0, 0}));
}

TEST_F(Gauge, AnOrdealsRequiredBarsHoldForThatPlayOnly) {
  // The table gives ordeal 1 five bars and the other ordeals 0, which the last case below uses.
  const ID::OrdealID ordeal = Ordeal(5);
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ordeal);
  EXPECT_EQ(gauge.RequireCount(), 5);
  // Only full bars count towards completion: 4/9999 is one point short and still incomplete.
  Set(4, 9999);
  EXPECT_FALSE(gauge.IsComplete());
  Set(5, 0);
  EXPECT_TRUE(gauge.IsComplete());
  EXPECT_EQ(SO::GaugeSO::Ins()->GetDefaultGaugeSettings()->GaugeInfos[2].GaugeCountRequired, 3) << "the asset is untouched";

  // The same gauge is initialised again without an ordeal: the 5 must not linger, and the bars
  // from the last play are cleared.
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard);
  EXPECT_EQ(gauge.RequireCount(), 3);
  EXPECT_EQ(gauge.Count, 0);
  EXPECT_FALSE(gauge.IsComplete());
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Hard, ID::OrdealID(2));
  EXPECT_EQ(gauge.RequireCount(), 3) << "an ordeal that asks for no bars keeps the setting";
}

TEST_F(Gauge, EveryPlayCopiesTheSettingsOfItsDifficulty) {
  tw::test::InstallRoundSettings();
  // This has to follow InstallRoundSettings, which assigns a new GaugeSetting and would put the
  // limit back to its default.
  SO::GaugeSO::Ins()->GetDefaultGaugeSettings()->GaugeLimit = 8000;
  const int required[] = {2, 3, 3, 4};
  for (DifficultID d : DifficultID::MakeList()) {
    gauge.Initialize(Chart(100, 0, 0), d);
    EXPECT_EQ(gauge.Limit, 8000.0f);
    EXPECT_EQ(gauge.RequireCount(), required[d.IntValue()]) << d.EnumName();
    // Written to the gauge's own copy. If GaugeInfo handed out the shared entry, the asset's 400
    // checked after the loop would have become 1.
    gauge.GaugeInfo().DamgeBase = 1;
  }
  EXPECT_EQ(SO::GaugeSO::Ins()->GetDefaultGaugeSettings()->GaugeInfos[0].DamgeBase, 400.0f);
}

TEST_F(Gauge, GetTotalPointSplitsIntoBarsAndARemainder) {
  gauge.Initialize(Chart(100, 0, 0), DifficultID::Normal);
  struct Case {
    float limit, total;
    int count;
    float point;
  };
  // The division cuts towards zero and the remainder keeps the sign: -15000 gives -1 bar and
  // -5000. A limit of 0.5 yields no bars and leaves the total whole. Fractions of a larger limit
  // do count: 2 * 2500.75 = 5001.5, which leaves 0.5 of 5002.
  const Case cases[] = {{10000, 12000, 1, 2000}, {10000, 9999.5f, 0, 9999.5f}, {10000, 30000, 3, 0},
                        {10000, -500, 0, -500},  {10000, -15000, -1, -5000},   {0.5f, 700, 0, 700},
                        {2500.75f, 5002, 2, 0.5f}};
  for (const Case& c : cases) {
    gauge.Limit = c.limit;
    const auto [count, point] = gauge.GetTotalPoint(c.total);
    EXPECT_EQ(count, c.count) << c.limit << ", " << c.total;
    EXPECT_EQ(point, c.point) << c.limit << ", " << c.total;
  }
}

// The boost fill runs on frame time.
class GaugeBoost : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SetFrameDelta(0.25f);
    Step();
    gauge.Initialize(tw::test::ChartOf(100, 0, 0), DifficultID::Normal);
    gauge.OnGaugeCountChanged += [this](std::int32_t step) { countSteps.push_back(step); };
    // One total is stored per change event, so the list shows the course of the fill frame by
    // frame.
    gauge.OnGaugeChanged += [this] { totals.push_back(gauge.TotalValue()); };
  }
  void TearDown() override {
    // The settings object is destroyed while the runtime still stands, so the base TearDown comes
    // last.
    engine::Object::DestroyImmediate(SO::GaugeSO::Ins());
    RuntimeTest::TearDown();
  }
  // Steps the fill once a frame until it ends.
  void Run(engine::Routine fill) {
    // MoveNext runs before Step, so the fill's first part sees no elapsed time. The cap of 100
    // frames keeps a fill that never ends from hanging the test.
    for (int frames = 0; fill.MoveNext() && frames < 100; ++frames) Step();
  }

  PlayGauge gauge;
  std::vector<std::int32_t> countSteps;
  std::vector<float> totals;
};

TEST_F(GaugeBoost, FillsAlongTheCurveAndEndsAtTheWholeAmount) {
  // Two keys with slope 1 make the curve a straight line, so the share filled equals the share of
  // the time passed.
  gauge.BoostAnimationCurve.AddKey({0.0f, 0.0f, 1.0f, 1.0f});
  gauge.BoostAnimationCurve.AddKey({1.0f, 1.0f, 1.0f, 1.0f});
  gauge.Value = 9000;
  Run(gauge.SetGaugeContinuous(3000, 1.0f));
  EXPECT_EQ(gauge.Count, 1);
  EXPECT_EQ(gauge.Value, 2000.0f);
  EXPECT_TRUE(countSteps.empty()) << "the fill sets the bars directly";
  // Frames of 0.25 s over one second give the shares 0, 0.25, 0.5, 0.75 and 1 of 3000 on top of
  // 9000. The final 12000 splits into one bar and 2000.
  const std::vector<float> expected{9000, 9750, 10500, 11250, 12000};
  ASSERT_EQ(totals.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(totals[i], expected[i], 0.01f) << i;
}

TEST_F(GaugeBoost, AnEmptyCurveWaitsAndThenFills) {
  gauge.Value = 9000;
  Run(gauge.SetGaugeContinuous(3000, 0.5f));
  // An empty curve adds nothing at 0 s and 0.25 s. At 0.5 s the time is up and the whole amount is
  // set without asking the curve.
  EXPECT_EQ(totals, (std::vector<float>{9000, 9000, 12000}));
}

TEST_F(GaugeBoost, TheFillKnowsNoBarLimitNoFloorAndNoDeath) {
  gauge.Count = 30;
  gauge.Value = 10000;
  // A duration of 0 applies everything at once: 310000 + 20000 = 330000, which is 33 bars, where
  // Fluctuation would have stopped at bar 30.
  Run(gauge.SetGaugeContinuous(20000, 0));
  EXPECT_EQ(gauge.Count, 33);
  EXPECT_EQ(gauge.Value, 0.0f);

  gauge.Count = 0;
  gauge.Value = 100;
  gauge.IsDeath = true;
  // 100 - 600 = -500 stays as a negative value in bar 0, the split GetTotalPoint makes of a
  // negative total, and the IsDeath set beforehand does not hold the fill back.
  Run(gauge.SetGaugeContinuous(-600, 0));
  EXPECT_EQ(gauge.Count, 0);
  EXPECT_EQ(gauge.Value, -500.0f);
  EXPECT_TRUE(countSteps.empty());
}

}  // namespace
