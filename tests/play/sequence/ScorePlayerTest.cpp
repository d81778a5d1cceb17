// The score player's frame: the four note players in their fixed order,
// spawning by the lane depth, resets that leave no note behind (entries at
// second 0 and before included), the judgement pass only while the clock
// runs unpaused and the gauge lives, and the last-judgement rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "masterdata/settings/LaneSO.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/MeasureLinePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/notes/TapNotePlayer.h"
#include "tests/play/support/ChartText.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

using tw::test::ChartText;
using State = PlaySequence::eState;

class ScorePlayerTest : public tw::test::NoteFieldTest {};

TEST_F(ScorePlayerTest, PlayersRunInTheFixedOrderAndSpawnEntriesAtSecondZeroOrEarlier) {
  // Without a lead-in grid 0 is second 0, where the clock starts: a reset
  // that skipped entries at or before 0 would drop these from the play.
  ChartText text;
  text.AudioStart = 0.0f;
  Load(text.MeasureLine(0).Tap(0).Flick(0).Slide(0, 768, 384).Tap(3072).MeasureLine(6144).Json());
  ::ScorePlayer& player = Player();
  ASSERT_EQ(player.PlayerLists.size(), 4u);
  EXPECT_EQ(player.PlayerLists[0], player.MeasureLinePlayer.get());
  EXPECT_EQ(player.PlayerLists[1], player.TapPlayer.get());
  EXPECT_EQ(player.PlayerLists[2], player.FlickPlayer.get());
  EXPECT_EQ(player.PlayerLists[3], player.SlidePlayer.get());

  std::vector<std::string> rented;
  player.MeasureLinePlayer->RentAction = [&](auto*) { rented.push_back("line"); };
  player.TapPlayer->RentAction = [&](auto* tap) { rented.push_back("tap@" + std::to_string(tap->ScoreData->Grid())); };
  player.FlickPlayer->RentAction = [&](auto*) { rented.push_back("flick"); };
  player.SlidePlayer->RentAction = [&](auto*) { rented.push_back("slide"); };
  player.Reset(false);
  player.Update();
  // Depth 1000 at note speed 400: 2.5 s ahead, so the grid-3072 tap (2 s)
  // is in, the measure line at 4 s is not.
  EXPECT_EQ(rented, (std::vector<std::string>{"line", "tap@0", "tap@3072", "flick", "slide"}));
  EXPECT_EQ(player.MeasureLinePlayer->Index, 1);

  // A reset takes every note back and puts every cursor on the first entry.
  player.Reset(false);
  EXPECT_EQ(player.TapPlayer->ActiveNoteCount() + player.FlickPlayer->ActiveNoteCount() +
                player.SlidePlayer->ActiveNoteCount() + player.MeasureLinePlayer->ActiveNoteCount(),
            0);
  EXPECT_EQ(player.TapPlayer->Index, 0);
  EXPECT_EQ(player.MeasureLinePlayer->Index, 0);
}

TEST_F(ScorePlayerTest, AnAutoPlayJudgesEveryNoteOfTheChartOnceWithGapZero) {
  Load(ChartText().Tap(0).Tap(768).Tap(768, 2, 0).Tap(1536, 1).Flick(2304).Slide(3072, 1536, 384).Json(4.0f));
  sequence->IsAuto = true;
  Start();
  RunTo(7.0f);
  ASSERT_EQ(static_cast<int>(judged.size()), chart->Header.JudgeCountTotal());
  for (const auto& j : judged) {
    EXPECT_EQ(j.grade, ID::JudgeID::JustPlus);
    EXPECT_EQ(j.gap, 0.0f);
  }
  EXPECT_EQ(score->Combo, chart->Header.JudgeCountTotal());
  EXPECT_TRUE(score->Counter.IsAllPerfect());
  EXPECT_EQ(score->Counter.GetTotal(ID::NoteID::Tap), 4);
  EXPECT_EQ(score->Counter.GetTotal(ID::NoteID::Flick), 1);
  EXPECT_EQ(score->Counter.GetTotal(ID::NoteID::Slide), 5);
}

TEST_F(ScorePlayerTest, UntouchedNotesAreJudgedOnceAsMissesWhenTheirWindowPasses) {
  Load(ChartText().Tap(1536).Tap(1536, 2, 0).Flick(1536).Json(3.0f));
  Start();
  RunTo(3.0f);
  ASSERT_EQ(judged.size(), 3u);
  for (const auto& j : judged) {
    EXPECT_EQ(j.grade, ID::JudgeID::Miss);
    EXPECT_GT(j.gap, 0.0f);
  }
  EXPECT_EQ(score->Combo, 0);
  EXPECT_EQ(score->MaxCombo, 0);
}

TEST_F(ScorePlayerTest, TouchesAreJudgedOnlyWhileTheClockPlaysUnpausedAndTheGaugeLives) {
  // Without a lane camera every hit rectangle is empty at the screen's
  // origin: a touch there lies on the tap.
  struct Case {
    const char* what;
    bool start, pause, death, judgedByTouch;
  };
  const Case cases[] = {
      {"playing", true, false, false, true},
      {"clock not started", false, false, false, false},
      {"paused", true, true, false, false},
      {"gauge dead", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    judged.clear();
    Load(ChartText().Tap(1536).Json(3.0f));
    if (c.start) {
      Start();
      RunTo(1.99f);
    } else {
      Frame(60);
    }
    EXPECT_EQ(Player().TapPlayer->ActiveNoteCount(), 1) << "spawning follows the clock in every case";
    Player().IsPause(c.pause);
    sequence->Gauge->IsDeath = c.death;
    engine::InputScript input;
    input.Down(0, {0, 0}).Wait(2).Up(0, {0, 0});
    Frame();
    ASSERT_EQ(Player().JudgePoints().size(), 1u) << "touches are sampled whatever the clock does";
    EXPECT_EQ(Player().JudgePoints()[0].State, ID::InputStateID::Trigger);
    Frame(3);
    EXPECT_EQ(judged.size(), c.judgedByTouch ? 1u : 0u);
    sequence->Gauge->IsDeath = false;
    Player().IsPause(false);
  }
}

TEST_F(ScorePlayerTest, TheLastJudgementWaitsForTheFieldToEmpty) {
  Load(ChartText().Tap(1536).MeasureLine(1536).Json(2.0f));
  Start();
  RunTo(chart->LastJudgeSecond);
  ASSERT_GE(Player().Second, chart->LastJudgeSecond);
  EXPECT_EQ(Player().TapPlayer->ActiveNoteCount(), 1) << "the tap's window is still open";
  EXPECT_FALSE(Player().IsLastJudgeAllowed());
  RunTo(chart->LastJudgeSecond + 0.2f);
  EXPECT_EQ(judged.size(), 1u);
  EXPECT_TRUE(Player().IsLastJudgeAllowed());
}

}  // namespace
