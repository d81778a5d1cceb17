// The chart model's own rules: header, lane positions, mirroring, slides,
// rhythm neighbours and the resource's audio length.
#include <gtest/gtest.h>

#include "play/score/ScoreResource.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using ID::LaneID;
using tw::test::MakeSlide;
using tw::test::MakeTap;

// A clone copies the plain numbers, but both count arrays stay shared: a write through either
// header shows in the other.
TEST(HeaderTest, DefaultsAndCloneSharesTheCounts) {
  Score::Header header;
  EXPECT_EQ(header.Length, 120.0f);
  EXPECT_EQ(*header.NoteCount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(*header.JudgeCount, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(header.ScoreEndSecond(), 120.0f);

  header.AudioStartSecond = 2.0f;
  header.FirstMeasureSecond = 0.5f;
  // Audio start 2.0 plus first measure 0.5.
  EXPECT_EQ(header.RhythmDataStartSecond(), 2.5f);
  Score::Header clone = header.Clone();
  (*clone.JudgeCount)[1] = 7;
  (*header.NoteCount)[2] = 3;
  EXPECT_EQ((*header.JudgeCount)[1], 7);
  EXPECT_EQ((*clone.NoteCount)[2], 3);
  EXPECT_EQ(clone.JudgeCountTotal(), 7);
  EXPECT_EQ(clone.AudioStartSecond, 2.0f);
}

// A lane is 864 units wide. A note from 100 with width 216 ends at 316, and mirroring moves its
// start to 864 - 316 = 548. Mirror both returns the new start and stores it.
TEST(LaneEventTest, PositionsRatiosAndErrors) {
  auto tap = MakeTap(0, LaneID::Center, 100, 216);
  EXPECT_EQ(tap->EndPos(), 316);
  EXPECT_EQ(tap->StartRatio(), 100.0f / 864.0f);
  EXPECT_EQ(tap->WidthRatio(), 0.25f);
  EXPECT_EQ(tap->Mirror(), 548);
  EXPECT_EQ(tap->StartPos(), 548);

  // 700 + 216 = 916 runs past the lane's 864 units, which is the error. The same numbers on an
  // Invalid lane are not one.
  auto wide = MakeTap(0, LaneID::Left, 700, 216);
  EXPECT_TRUE(wide->IsError());
  wide->LaneID(LaneID::Invalid);
  EXPECT_FALSE(wide->IsError());

  // An event without a lane answers the lane defaults and ignores setters.
  Score::Raw::MeasureLine line(768);
  line.StartPos(300);
  EXPECT_EQ(line.LaneID(), LaneID::Invalid);
  EXPECT_EQ(line.StartPos(), 0);
  EXPECT_EQ(line.Width(), 216);
  EXPECT_FALSE(line.IsError());
}

// SetMirror flips the position within the lane as well as the lane itself. A note at 0 with width
// 216 lands on 864 - 216 = 648 even on the Center lane, which maps to itself. The lane value 7,
// outside the three lanes, ends up as Left.
TEST(LaneEventTest, SetMirrorSwapsTheSideLanes) {
  struct Case {
    LaneID before, after;
  };
  for (Case c : {Case{LaneID::Left, LaneID::Right}, Case{LaneID::Right, LaneID::Left},
                 Case{LaneID::Center, LaneID::Center}, Case{LaneID(7), LaneID::Left}}) {
    auto tap = MakeTap(0, c.before, 0, 216);
    tap->SetMirror();
    EXPECT_EQ(tap->LaneID(), c.after) << c.before.IntValue();
    EXPECT_EQ(tap->StartPos(), 648);
  }
}

// One vertex is not enough for a valid slide, and asking it for a neighbour answers null instead
// of reading outside the list.
TEST(SlideModelTest, VerticesKnowTheirSlideAndNeighbours) {
  auto single = MakeSlide(0, {{0}});
  EXPECT_FALSE(single->IsValid());
  EXPECT_EQ(single->GetBefore(0), nullptr);
  EXPECT_EQ(single->GetNext(0), nullptr);

  // The vertices sit at 0, 384 and 768 grids after the slide's start at grid 768.
  auto slide = MakeSlide(768, {{0, ID::SlideVertexID::Joint}, {384}, {768, ID::SlideVertexID::ExTap}});
  // The seconds are set by hand since nothing prepares this slide: slide 1.0 plus last vertex 0.5
  // gives the overall 1.5 checked below.
  slide->Second(1.0f);
  const auto& v = slide->VertexList();
  v[2]->Second(0.5f);
  EXPECT_TRUE(slide->IsValid());
  EXPECT_TRUE(slide->IsFlowTapSlide());
  EXPECT_EQ(v[1]->Index(), 1);
  EXPECT_EQ(v[1]->Next(), v[2].get());
  EXPECT_EQ(v[1]->Before(), v[0].get());
  EXPECT_TRUE(v[0]->IsFirst());
  EXPECT_TRUE(v[2]->IsEnd());
  EXPECT_EQ(v[2]->Primary(), v[1].get());
  EXPECT_EQ(v[0]->Secondary(), v[1].get());
  EXPECT_EQ(v[2]->OverallSecond(), 1.5f);
  // Three vertices enclose two stretches, so the list has two entries.
  EXPECT_EQ(slide->StartBetweenList().size(), 2u);
  EXPECT_EQ(slide->GetNext(2), nullptr);
  // The ExTap vertex is shown and the Joint vertex is not.
  EXPECT_TRUE(v[2]->IsDisplay());
  EXPECT_FALSE(v[0]->IsDisplay());

  // A copy has vertices of its own that belong to it.
  Score::Raw::Slide copy(*slide);
  ASSERT_EQ(copy.VertexList().size(), 3u);
  EXPECT_NE(copy.VertexList()[0].get(), v[0].get());
  EXPECT_EQ(copy.VertexList()[0]->Root(), &copy);
  EXPECT_EQ(copy.VertexList()[2]->OverallSecond(), 1.5f);
}

// A beat is 768 grids and lasts 60 / 120 = 0.5 seconds. Three beats to the measure give 2304 grids
// and 1.5 seconds.
TEST(RhythmModelTest, IntervalsAndNeighbours) {
  Score::Raw::Rhythm alone(0, 120.0f, 4, 3);
  EXPECT_TRUE(alone.IsFirst());
  EXPECT_TRUE(alone.IsEnd());
  EXPECT_EQ(alone.MeasureGrid(), 2304);
  EXPECT_EQ(alone.MeasureInterval(), 1.5f);
  EXPECT_EQ(alone.DonomInterval(), 0.5f);
  EXPECT_EQ(alone.GridInterval(), 0.5f / 768.0f);

  Score::Raw::Rhythm::List list{tw::test::MakeRhythm(0, 120.0f)};
  // The neighbour links are set for the list as a whole. With a single rhythm there is none before
  // or after, yet Secondary still answers the rhythm itself, while Primary answers null.
  Score::RhythmListExtension::UpdateContext(list, 0.0f);
  EXPECT_EQ(list[0]->Next(), nullptr);
  EXPECT_EQ(list[0]->Before(), nullptr);
  EXPECT_EQ(list[0]->Primary(), nullptr);
  EXPECT_EQ(list[0]->Secondary(), list[0].get());
}

// Without a cue sheet the audio length counts as 0, so the score ends at 2 + 0 + 1 = 3 seconds.
TEST(ScoreResourceTest, AudioLengthComesFromTheCueSheet) {
  Score::ScoreResource resource;
  EXPECT_FALSE(resource.IsValid());
  resource.Header.AudioStartSecond = 2.0f;
  resource.Header.AudioEndMarginSecond = 1.0f;
  EXPECT_EQ(resource.AudioLength(), 0.0f);
  EXPECT_EQ(resource.ScoreEndSecond(), 3.0f);

  resource.CueSheet = std::make_shared<engine::CueSheet>("WU0/u001", "WU0/Music/Songs/u001.acb", "");
  // The cue's length is in milliseconds: 48500 becomes 48.5 seconds, and the end moves to 2 + 48.5
  // + 1 = 51.5.
  resource.CueInfo.length = 48500;
  EXPECT_EQ(resource.AudioLength(), 48.5f);
  EXPECT_EQ(resource.ScoreEndSecond(), 51.5f);

  resource.SongID = ID::SongID::Parse("u001");
  resource.DifficultID = ID::DifficultID::Awake;
  EXPECT_TRUE(resource.IsValid());
}

TEST(EventTextTest, DebugTexts) {
  auto flick = tw::test::MakeFlick(768, LaneID::Left, ID::Direction4ID::Left, Score::Raw::Flick::eAnimType::Grid);
  flick->AnimGrid = 1536;
  auto next = tw::test::MakeFlick(1536, LaneID::Right, ID::Direction4ID::Up, Score::Raw::Flick::eAnimType::None);
  EXPECT_EQ(flick->ToString(), "768, (0), (Anim:Grid, LaneID:Left, Dir:Left, AnimG:1536, NextAnim:null");
  // The link is a plain pointer, so next has to outlive the use of flick. Once it is set, the text
  // shows the linked flick's grid and lane in place of null.
  flick->NextAnim = next.get();
  EXPECT_EQ(flick->ToString(), "768, (0), (Anim:Grid, LaneID:Left, Dir:Left, AnimG:1536, NextAnim:1536, Right");
  Score::Raw::Rhythm rhythm(0, 150.0f, 4, 3);
  EXPECT_EQ(rhythm.ToString(), "(base=(0, (0)), bpm=150, 3/4)");
  Score::Raw::BackGround background(384);
  background.Index = 2;
  EXPECT_EQ(background.ToString(), "384, (0), 2, Fade");
  Score::Raw::ActorAnime cue(96, ID::ActorCommonAnimeID::Jump);
  EXPECT_EQ(cue.ToString(), "Jump, $96");
}

}  // namespace
