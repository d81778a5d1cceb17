// The round of the whole game played by timed touches instead of auto play:
// title, home, song select at Normal (plain and ex taps, flicks in every
// direction, slides), the play touched note by note through the input layer,
// its result and back home. On time every judgement is the best; 30 ms late
// each is what the judge windows make of the gap the touch had.
//
// Normal holds every kind of note; every slide of every chart held on its
// head is tests/play/notes/SlideHeadFollowedInDemoChartsTest.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/settings/ResultSO.h"
#include "save/result/ScoreResult.h"
#include "tests/app/TimedFingers.h"
#include "tests/app/WholeRound.h"

namespace {

using ID::JudgeID;
using ID::NoteID;

constexpr float kFrame = 1.0f / 60.0f;
// The clock's seconds are floats: a touch on a frame that falls on a note's
// second lands a rounding error either side of it.
constexpr float kFrameSlack = 1e-4f;

class TimedTouchRound : public tw::test::WholeRound {
 protected:
  // The round at Normal with the fingers `late` seconds after every note; the
  // judgements of the play and its result.
  UserDatas::ScoreResult PlayLate(float late) {
    Round round;
    round.difficulty = ID::DifficultID::Normal;
    round.play = [&] {
      tw::test::TimedFingers fingers(Input(), late);
      for (int frames = 0; tw::test::TimedFingers::Playing() && frames < 60 * 120; ++frames) {
        fingers.BeforeFrame();
        Step();
        fingers.AfterFrame();
      }
      fingers.LiftAll();
      judgements = fingers.Judgements();
      tapGaps = fingers.TapGaps();
    };
    EXPECT_TRUE(TitleShown());
    TapAt({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_TRUE(HomeShown());
    return PlayOneRound(round);
  }
  // The grade the judge windows give the gap a touch made (an ex tap's Near
  // counts Just).
  static JudgeID WindowGrade(const tw::test::TimedFingers::Judgement& j) {
    JudgeID grade = ID::JudgeLimitID::GetJudgeID(j.touchGap, false);
    if (j.isExTap && grade == JudgeID::Near) grade = JudgeID::Just;
    return grade;
  }
  // Every judgement graded as its touch's gap says; the grades counted by grade and kind.
  std::map<std::pair<int, int>, int> CheckGrades() {
    std::map<std::pair<int, int>, int> counts;
    for (size_t i = 0; i < judgements.size(); ++i) {
      const tw::test::TimedFingers::Judgement& j = judgements[i];
      SCOPED_TRACE(testing::Message() << "judgement " << i << " of a " << j.kind.EnumName());
      EXPECT_FALSE(std::isnan(j.touchGap)) << "a finger was on it";
      EXPECT_NEAR(j.gap, j.touchGap, 1e-5f);
      EXPECT_EQ(j.grade, WindowGrade(j)) << "gap " << j.touchGap;
      ++counts[{j.grade.IntValue(), j.kind.IntValue()}];
    }
    return counts;
  }
  // The result holds exactly the judgements counted.
  static void ExpectCounts(const UserDatas::ScoreResult& played, const std::map<std::pair<int, int>, int>& counts) {
    for (JudgeID grade : ID::JudgeID::MakeEnumerable())
      for (NoteID kind : ID::NoteID::MakeEnumerable()) {
        const auto it = counts.find({grade.IntValue(), kind.IntValue()});
        EXPECT_EQ(played.JudgeCount.GetCount(grade, kind), it == counts.end() ? 0 : it->second)
            << grade.EnumName() << " " << kind.EnumName();
      }
  }

  std::vector<tw::test::TimedFingers::Judgement> judgements;
  std::vector<float> tapGaps;
};

TEST_F(TimedTouchRound, TouchesOnTheNotesSecondsAreAllPerfect) {
  const UserDatas::ScoreResult played = PlayLate(0.0f);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(judgements.empty());
  const auto counts = CheckGrades();
  for (const auto& j : judgements) EXPECT_EQ(j.grade, JudgeID::JustPlus) << j.kind.EnumName() << " gap " << j.gap;
  for (float gap : tapGaps) {
    EXPECT_GE(gap, -kFrameSlack) << "never early";
    EXPECT_LT(gap, kFrame - kFrameSlack) << "within the frame after the note's second";
  }
  ExpectCounts(played, counts);
  EXPECT_EQ(played.StatusID, ID::PlayStateID::Perfect);
  EXPECT_EQ(played.Score, SO::ResultSO::Ins()->PerfectScore);
  EXPECT_FALSE(played.IsDeath);
}

TEST_F(TimedTouchRound, TouchesThirtyMillisecondsLateAreGradedByTheWindows) {
  const UserDatas::ScoreResult played = PlayLate(0.030f);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(judgements.empty());
  const auto counts = CheckGrades();
  for (float gap : tapGaps) {
    EXPECT_GE(gap, 0.030f - kFrameSlack);
    EXPECT_LT(gap, 0.030f + kFrame - kFrameSlack);
  }
  ExpectCounts(played, counts);
  std::printf("30 ms late:");
  for (const auto& [key, n] : counts)
    std::printf(" %s %s %d,", JudgeID(key.first).EnumName().c_str(), NoteID(key.second).EnumName().c_str(), n);
  std::printf("\n");
  // No Near nor Miss that late: still all Just or better.
  EXPECT_EQ(played.StatusID, ID::PlayStateID::Perfect);
}

}  // namespace
