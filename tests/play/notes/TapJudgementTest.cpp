// Tap judgement by touches: the grade of a touch at known offsets around
// every window border, early and late, for the standard tap, the ex-tap and
// the flow tap; a touch claims at most one tap; an untouched tap is judged
// once when its window passes; the grades exactly on the borders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "play/notes/TapNotePlayer.h"
#include "tests/play/support/ChartText.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

using tw::test::ChartText;
using J = ID::JudgeID::Enum;

enum TapKind { Standard = 0, Ex = 1, FlowTap = 2 };
const char* Name(int kind) { return kind == Standard ? "tap" : kind == Ex ? "ex-tap" : "flow tap"; }

class TapJudgementTest : public tw::test::NoteFieldTest {
 protected:
  // The chart's taps at grid 3072 (3 s with the 1 s lead-in); the clock run
  // to a second before them.
  void Prepare(const ChartText& chart) {
    judged.clear();
    Load(chart.Json(5.0f));
    Start();
    RunTo(2.0f);
  }
  // The next frame's clock second is `second` (the song's synced time jumps
  // there), with a finger landing at the screen's origin, where every hit
  // rectangle lies without a lane camera.
  void TouchAt(float second) {
    audio->syncedMs = (static_cast<double>(second) - 1.0) * 1000.0 - 1000.0 / 60.0;
    script->Down(0, {0, 0}).Wait().Up(0, {0, 0});
    Frame();
  }
  void SetUp() override {
    NoteFieldTest::SetUp();
    script = std::make_unique<engine::InputScript>();
  }
  void TearDown() override {
    script.reset();
    NoteFieldTest::TearDown();
  }
  // Made once the runtime runs.
  std::unique_ptr<engine::InputScript> script;
};

TEST_F(TapJudgementTest, TouchesAroundEveryWindowBorderEarlyAndLate) {
  // Gaps 2 ms inside and outside each border (the demo content's windows:
  // 33, 50, 83 and 125 ms). judgedGap: the gap the judgement reports (an
  // early ex-tap or flow tap is judged at its time, with gap 0).
  struct Case {
    int kind;
    float gap;
    J grade;
    float judgedGap;
  };
  const std::vector<Case> cases = {
      // Standard: judged at the touch with its gap.
      {Standard, -0.081f, J::Near, -0.081f},     {Standard, -0.052f, J::Near, -0.052f},
      {Standard, -0.048f, J::Just, -0.048f},     {Standard, -0.035f, J::Just, -0.035f},
      {Standard, -0.031f, J::JustPlus, -0.031f}, {Standard, 0.0f, J::JustPlus, 0.0f},
      {Standard, 0.031f, J::JustPlus, 0.031f},   {Standard, 0.035f, J::Just, 0.035f},
      {Standard, 0.048f, J::Just, 0.048f},       {Standard, 0.052f, J::Near, 0.052f},
      {Standard, 0.081f, J::Near, 0.081f},       {Standard, 0.085f, J::Miss, 0.085f},
      // Ex-tap: early touches wait for its time; a Near is a Just.
      {Ex, -0.081f, J::JustPlus, 0.0f},          {Ex, -0.031f, J::JustPlus, 0.0f},
      {Ex, 0.031f, J::JustPlus, 0.031f},         {Ex, 0.035f, J::Just, 0.035f},
      {Ex, 0.052f, J::Just, 0.052f},             {Ex, 0.081f, J::Just, 0.081f},
      {Ex, 0.085f, J::Miss, 0.085f},
      // Flow tap: early touches wait for its time; late ones are graded as they are.
      {FlowTap, -0.081f, J::JustPlus, 0.0f},        {FlowTap, -0.031f, J::JustPlus, 0.0f},
      {FlowTap, 0.031f, J::JustPlus, 0.031f},       {FlowTap, 0.035f, J::Just, 0.035f},
      {FlowTap, 0.052f, J::Near, 0.052f},           {FlowTap, 0.081f, J::Near, 0.081f},
      {FlowTap, 0.085f, J::Miss, 0.085f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)) + " touched at " + std::to_string(c.gap));
    Prepare(ChartText().Tap(3072, c.kind));
    TouchAt(3.0f + c.gap);
    Frame(12);
    ASSERT_EQ(judged.size(), 1u) << "judged once";
    EXPECT_EQ(judged[0].grade, c.grade);
    EXPECT_NEAR(judged[0].gap, c.judgedGap, 0.0005f);
    EXPECT_EQ(score->Combo, c.grade == J::Miss ? 0 : 1) << "only a Miss breaks the combo";
  }
}

TEST_F(TapJudgementTest, TouchesBeforeTheWindowAreIgnoredAndTheTapIsMissedOnceItPasses) {
  for (int kind : {Standard, Ex, FlowTap}) {
    SCOPED_TRACE(Name(kind));
    Prepare(ChartText().Tap(3072, kind));
    TouchAt(3.0f - 0.085f);
    Frame(3);
    EXPECT_TRUE(judged.empty()) << "before the Near window the touch claims nothing";
    RunTo(3.3f);
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].grade, J::Miss);
    EXPECT_GE(judged[0].gap, 0.083f) << "judged once its gap reaches the late Near border";
    EXPECT_LT(judged[0].gap, 0.083f + 1.0f / 60.0f + 0.0005f) << "on the first frame past it";
  }
}

TEST_F(TapJudgementTest, OneTouchClaimsOneTapTheEarlierOneFirst) {
  // Two taps on the same spot, 40 ms apart; the touch at the first one's time.
  Prepare(ChartText().Tap(3072 + 61).Tap(3072));
  TouchAt(3.0f);
  Frame();
  ASSERT_EQ(judged.size(), 1u) << "one touch, one tap";
  EXPECT_NEAR(judged[0].second, 3.0f, 0.0001f) << "the earlier chart second wins";
  RunTo(3.3f);
  ASSERT_EQ(judged.size(), 2u);
  EXPECT_EQ(judged[1].grade, J::Miss) << "the other waits for its own touch";
}

TEST_F(TapJudgementTest, AHeldFingerHitsFlowTapsButNoNewStandardTap) {
  Prepare(ChartText().Tap(3072, Standard, 0).Tap(3072 + 768, FlowTap, 0));
  // Down well before both, held through them.
  script->Down(0, {0, 0});
  Frame();
  RunTo(3.7f);
  ASSERT_EQ(judged.size(), 2u);
  EXPECT_EQ(judged[0].grade, J::Miss) << "a standard tap wants a new touch";
  EXPECT_EQ(judged[1].grade, J::JustPlus) << "a flow tap takes a finger that is down";
  EXPECT_EQ(judged[1].gap, 0.0f);
  script->Up(0, {0, 0});
  Frame();
}

TEST_F(TapJudgementTest, GradesExactlyOnTheBorders) {
  // The windows' comparisons: a gap on a border belongs to the window outside it.
  struct Case {
    float gap;
    J standard, ex;
  };
  const Case cases[] = {
      {-0.125f, J::Miss, J::Miss},        {-0.083f, J::Miss, J::Miss}, {-0.05f, J::Near, J::Just},
      {-0.033f, J::Just, J::Just},        {-0.0001f, J::JustPlus, J::JustPlus},
      {0.0f, J::JustPlus, J::JustPlus},   {0.033f, J::Just, J::Just},  {0.05f, J::Near, J::Just},
      {0.083f, J::Miss, J::Miss},         {0.125f, J::Miss, J::Miss},
  };
  for (const Case& c : cases) {
    for (int kind : {Standard, Ex, FlowTap}) {
      SCOPED_TRACE(std::string(Name(kind)) + " at " + std::to_string(c.gap));
      judged.clear();
      // At 2 s, inside the lane's depth from the start.
      Load(ChartText().Tap(1536, kind).Json(5.0f));
      ASSERT_EQ(Player().TapPlayer->ActiveNoteCount(), 1);
      Player().TapPlayer->ActiveObjects()[0]->JudgeOccurred(c.gap);
      ASSERT_EQ(judged.size(), 1u);
      EXPECT_EQ(judged[0].grade, kind == Ex ? c.ex : c.standard);
      EXPECT_EQ(judged[0].gap, c.gap);
    }
  }
}

}  // namespace
