// Baking: judge points, flick animations and directions, header counts,
// mirroring, slide re-basing, removal of notes and the tap overlap check.
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "play/score/ScoreIO.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using eAnimType = Score::Raw::Flick::eAnimType;
using ID::Direction4ID;
using ID::LaneID;
using ID::SlideVertexID;
using tw::test::JudgeGrids;
using tw::test::MakeFlick;
using tw::test::MakeRhythm;
using tw::test::MakeSlide;
using tw::test::MakeTap;

// One slide on one tempo map. Rhythm grids and slideGrid are absolute; the vertices and the
// expected judge points count from the slide's start.
struct JudgeCase {
  const char* name;
  std::vector<int> rhythmGrids;
  int slideGrid;
  std::vector<tw::test::VertexSpec> vertices;
  std::vector<int> judges;
};

TEST(BakingTest, JudgePointsEveryBeatFromEachAnchor) {
  // Tap vertices are anchors, joints are not. Judge points follow every 768 grids from an anchor
  // until the next one: 0, 768, 1536, then 2000 instead of 2304, then 2768 and the end at 3500.
  // The joint at 1000 leaves no point of its own.
  const std::vector<tw::test::VertexSpec> path{
      {0, SlideVertexID::Tap}, {1000, SlideVertexID::Joint}, {2000, SlideVertexID::Tap}, {3500, SlideVertexID::Joint}};
  // In the fourth case the tempo change at 1000 lies 232 after the slide's start at 768. One beat
  // later comes 1000, which is also the end, and a point reached both ways is listed once.
  const JudgeCase cases[] = {
      {"anchors at the ends and the tap vertex", {0}, 0, path, {0, 768, 1536, 2000, 2768, 3500}},
      {"a tempo change restarts the count", {0, 1000}, 0, path, {0, 768, 1000, 1768, 2000, 2768, 3500}},
      {"two vertices", {0}, 0, {{0}, {768}}, {0, 768}},
      {"relative to a later slide", {0, 1000}, 768, {{0, SlideVertexID::Joint}, {1000}}, {0, 232, 1000}},
      {"one vertex has none", {0}, 0, {{0}}, {}},
  };
  for (const JudgeCase& c : cases) {
    Score::Raw::ScoreBase chart;
    for (int g : c.rhythmGrids) chart.RhythmList.push_back(MakeRhythm(g, 120.0f));
    chart.SlideList.push_back(MakeSlide(c.slideGrid, c.vertices));
    chart.Initialize();
    chart.MakeScoreInfos();
    EXPECT_EQ(JudgeGrids(*chart.SlideList[0]), c.judges) << c.name;
    // The header's slide count is the number of judge points, so a slide with a single vertex adds
    // 0.
    EXPECT_EQ((*chart.Header.JudgeCount)[ID::NoteID::Slide], static_cast<int>(c.judges.size())) << c.name;
  }
}

TEST(BakingTest, HeaderCountsInNewArrays) {
  Score::Raw::ScoreBase chart;
  chart.TapList = {MakeTap(0), MakeTap(768)};
  chart.FlickList = {MakeFlick(0, LaneID::Center, Direction4ID::Up, eAnimType::None)};
  chart.SlideList = {MakeSlide(0, {{0}, {768}}), MakeSlide(1536, {{0}, {1536}})};
  // Keeps hold of the header's first array. Baking must put in new arrays and leave this one at
  // zeros, since a copy of the header may still share it.
  auto shared = chart.Header.NoteCount;
  chart.Initialize();
  chart.MakeScoreInfos();
  // The counts are in the order tap, slide, flick. The slides have 2 and 3 judge points, the
  // second one being two beats long, and taps and flicks count once each: 2 + 5 + 1 = 8.
  EXPECT_EQ(*chart.Header.NoteCount, (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(*chart.Header.JudgeCount, (std::vector<int>{2, 2 + 3, 1}));
  EXPECT_EQ(*shared, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(chart.Header.JudgeCountTotal(), 8);
}

TEST(BakingTest, FlickAnimationsAreSettled) {
  struct Case {
    const char* name;
    // Kept as a number because charts can store codes such as 210 or 110, which baking reduces to
    // one of the named types.
    int storedType;
    int storedGrid;
    bool hasNext;
    eAnimType type;
    int grid;
  };
  const Case cases[] = {
      {"authoring grid code without a length", 210, 0, false, eAnimType::Grid, 1536},
      {"authoring grid code keeps its length", 110, 384, false, eAnimType::Grid, 384},
      {"auto code measures to the next flick", 100, 0, true, eAnimType::Auto, 768},
      {"ready code measures to the next flick", 220, 0, true, eAnimType::Ready, 768},
      {"auto without a next flick gets the default", 2, 0, false, eAnimType::Grid, 1536},
      {"ready code without a next flick gets the default", 120, 0, false, eAnimType::Grid, 1536},
      {"no animation stays", 0, 5, false, eAnimType::None, 5},
  };
  // The flick sits at 768 and the next one, if present, at 1536, so a measured length is 768. Auto
  // and Ready need that next flick; without it they turn into Grid with a length of 1536. A type
  // of None leaves the stored length alone, here 5.
  for (const Case& c : cases) {
    Score::Raw::ScoreBase chart;
    chart.FlickList.push_back(MakeFlick(768, LaneID::Left, Direction4ID::Up, static_cast<eAnimType>(c.storedType)));
    chart.FlickList[0]->AnimGrid = c.storedGrid;
    if (c.hasNext) chart.FlickList.push_back(MakeFlick(1536, LaneID::Left, Direction4ID::Up, eAnimType::Grid));
    chart.Initialize();
    chart.MakeScoreInfos();
    EXPECT_EQ(chart.FlickList[0]->AnimType, c.type) << c.name;
    EXPECT_EQ(chart.FlickList[0]->AnimGrid, c.grid) << c.name;
  }
}

TEST(BakingTest, ADefaultedJumpIsLogged) {
  engine::LogCapture log;
  Score::Raw::ScoreBase chart;
  chart.FlickList.push_back(MakeFlick(768, LaneID::Left, Direction4ID::Up, eAnimType::Auto));
  chart.Initialize();
  chart.MakeScoreInfos();
  // The message shows the flick as it was stored, Auto with length 0, so it has to be written
  // before the default replaces both values.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "768, (0.3), (Anim:Auto, LaneID:Left, Dir:Up, AnimG:0, NextAnim:null"));
}

TEST(BakingTest, SideLaneFlicksPointToTheCentre) {
  struct Case {
    LaneID lane;
    Direction4ID stored, baked;
  };
  // A flick pointing outward on a side lane is turned round. The centre lane and the direction Up
  // are left as stored.
  for (Case c : {Case{LaneID::Left, Direction4ID::Left, Direction4ID::Right},
                 Case{LaneID::Right, Direction4ID::Right, Direction4ID::Left},
                 Case{LaneID::Center, Direction4ID::Left, Direction4ID::Left},
                 Case{LaneID::Left, Direction4ID::Up, Direction4ID::Up}}) {
    Score::Raw::ScoreBase chart;
    chart.FlickList.push_back(MakeFlick(0, c.lane, c.stored, eAnimType::None));
    chart.Initialize();
    chart.MakeScoreInfos();
    EXPECT_EQ(chart.FlickList[0]->Direction, c.baked) << c.lane.EnumName() << " " << c.stored.EnumName();
  }
}

TEST(BakingTest, FlipLeftLaneMirrorsTapsAndVerticesOnTheLeft) {
  Score::Raw::ScoreBase chart;
  chart.TapList = {MakeTap(0, LaneID::Left, 0, 216), MakeTap(0, LaneID::Center, 0, 216)};
  chart.SlideList = {MakeSlide(0, {{0, SlideVertexID::Tap, LaneID::Left}, {768, SlideVertexID::Tap, LaneID::Right}})};
  chart.FlickList = {MakeFlick(0, LaneID::Left, Direction4ID::Up, eAnimType::None)};
  // A start of 0 with size 216 becomes 864 - 0 - 216 = 648. The lane itself stays Left, and flicks
  // keep their start even on the left lane.
  chart.FlipLeftLane();
  EXPECT_EQ(chart.TapList[0]->StartPos(), 648);
  EXPECT_EQ(chart.TapList[0]->LaneID(), LaneID::Left);
  EXPECT_EQ(chart.TapList[1]->StartPos(), 0);
  EXPECT_EQ(chart.SlideList[0]->VertexList()[0]->StartPos(), 648);
  EXPECT_EQ(chart.SlideList[0]->VertexList()[1]->StartPos(), 0);
  EXPECT_EQ(chart.FlickList[0]->StartPos(), 0);
}

TEST(BakingTest, SlideSortStartsSlidesAtTheirFirstVertex) {
  Score::Raw::ScoreBase chart;
  chart.SlideList = {MakeSlide(1000, {{192}, {960}})};
  chart.SlideList[0]->JudgeList().push_back(std::make_shared<Score::Raw::Base>(192, 0.0f));
  // The slide moves to 1000 + 192 = 1192 and its vertices move back by 192. The judge point is not
  // shifted with them and stays at 192.
  chart.SlideSort();
  EXPECT_EQ(chart.SlideList[0]->Grid(), 1192);
  EXPECT_EQ(chart.SlideList[0]->VertexList()[0]->Grid(), 0);
  EXPECT_EQ(chart.SlideList[0]->VertexList()[1]->Grid(), 768);
  EXPECT_EQ(JudgeGrids(*chart.SlideList[0]), (std::vector<int>{192}));
}

TEST(BakingTest, ClearNotesEmptiesOneKind) {
  Score::Raw::ScoreBase chart;
  chart.TapList = {MakeTap(0)};
  chart.FlickList = {MakeFlick(0, LaneID::Center, Direction4ID::Up, eAnimType::None)};
  chart.Initialize();
  // Baking first gives the header real counts, so the zeros below show that ClearNotes updates
  // both arrays itself.
  chart.MakeScoreInfos();
  chart.ClearNotes(ID::NoteID::Tap);
  EXPECT_TRUE(chart.TapList.empty());
  EXPECT_EQ(chart.FlickList.size(), 1u);
  EXPECT_EQ(*chart.Header.NoteCount, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(*chart.Header.JudgeCount, (std::vector<int>{0, 0, 1}));
  // An id that names no kind of note is refused with an exception instead of being ignored.
  EXPECT_THROW(chart.ClearNotes(ID::NoteID::Invalid), engine::ArgumentException);
}

TEST(BakingTest, OverlappingTapsAreReported) {
  Score::Raw::ScoreBase chart;
  chart.RhythmList.push_back(MakeRhythm(0, 120.0f));
  // Taps clash when they share grid and lane and their ranges overlap. The first covers 0 to 432
  // and the second 0 to 216, so they clash; the others differ by a touching edge, by lane or by
  // time.
  chart.TapList = {MakeTap(768, LaneID::Center, 0, 432), MakeTap(768, LaneID::Center, 0, 216),
                   MakeTap(768, LaneID::Center, 432, 216),  // touches the first at its edge only
                   MakeTap(768, LaneID::Left, 0, 216), MakeTap(1536, LaneID::Center, 0, 216)};
  chart.Initialize();
  auto messages = Score::ScoreIO::OverlapMessages(chart, "Lantern Steps", "Hard");
  ASSERT_EQ(messages.size(), 1u);
  // The index is that of the pair's first tap. At 120 bpm grid 768 is 0.5 seconds, and the second
  // line gives both ranges as start and end.
  EXPECT_EQ(messages[0], "重複タップ Lantern Steps / Hard, Tap[0] Center, 0.5sec\n0 - 432, 0 - 216");
}

}  // namespace
