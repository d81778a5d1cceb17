// Preparation: seconds, defaults, flick and speed links, ordering, the last
// judge second and the stage characters' cues.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "play/score/ScoreResource.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using eAnimType = Score::Raw::Flick::eAnimType;
using ID::Direction4ID;
using ID::LaneID;
using tw::test::MakeFlick;
using tw::test::MakeRhythm;
using tw::test::MakeSlide;
using tw::test::MakeTap;

// With no rhythm given, 200 BPM is assumed: a beat of 768 grids lasts 60 / 200 = 0.3 seconds,
// which is the tap's second.
TEST(PreparationTest, MissingRhythmAndSpeedGetDefaults) {
  Score::Raw::ScoreBase chart;
  chart.TapList.push_back(MakeTap(768));
  chart.Initialize();
  ASSERT_EQ(chart.RhythmList.size(), 1u);
  EXPECT_EQ(chart.RhythmList[0]->Bpm, 200.0f);
  EXPECT_EQ(chart.RhythmList[0]->Molecule, 4);
  ASSERT_EQ(chart.SpeedList.size(), 1u);
  EXPECT_EQ(chart.SpeedList[0]->Magnification, 1.0f);
  EXPECT_EQ(chart.TapList[0]->Second(), 0.3f);
}

TEST(PreparationTest, SecondsFollowTheRhythmDataStart) {
  Score::Raw::ScoreBase chart;
  chart.Header.AudioStartSecond = 0.75f;
  chart.Header.FirstMeasureSecond = 0.25f;
  chart.RhythmList.push_back(MakeRhythm(0, 150.0f));
  chart.TapList.push_back(MakeTap(1536));
  chart.Initialize();
  // 1 + 60 / 150 / 768 x 1536 in single precision, in that order, is one step above 1.8f.
  EXPECT_EQ(chart.TapList[0]->Second(), std::nextafter(1.8f, 2.0f));
}

TEST(PreparationTest, SlidePartsAreRelativeToTheSlide) {
  Score::Raw::ScoreBase chart;
  chart.RhythmList.push_back(MakeRhythm(0, 120.0f));
  chart.SlideList.push_back(MakeSlide(768, {{0}, {768}}));
  chart.SlideList[0]->JudgeList().push_back(std::make_shared<Score::Raw::Base>(384, 0.0f));
  chart.Initialize();
  const auto& slide = *chart.SlideList[0];
  EXPECT_EQ(slide.Second(), 0.5f);
  EXPECT_EQ(slide.VertexList()[0]->Second(), 0.0f);
  EXPECT_EQ(slide.VertexList()[1]->Second(), 0.5f);
  EXPECT_EQ(slide.VertexList()[1]->OverallSecond(), 1.0f);
  EXPECT_EQ(slide.JudgeList()[0]->Second(), 0.25f);
}

TEST(PreparationTest, CopyIsDeepPreparedAndSorted) {
  Score::Raw::ScoreBase parsed;
  parsed.RhythmList.push_back(MakeRhythm(0, 120.0f));
  // Stored out of grid order: the copy is in second order, equal seconds in stored order.
  parsed.TapList.push_back(MakeTap(1536, LaneID::Left));
  parsed.TapList.push_back(MakeTap(768, LaneID::Left));
  parsed.TapList.push_back(MakeTap(768, LaneID::Right));
  parsed.SlideList.push_back(MakeSlide(0, {{0}, {768}}));
  // A value that preparation cannot produce here. The copy must show the lowest float instead,
  // which proves that the stored last judge second is not carried over.
  parsed.LastJudgeSecond = 99.0f;

  Score::ScoreResource resource;
  resource.Copy(parsed);
  ASSERT_EQ(resource.TapList.size(), 3u);
  // Grids 768, 768 and 1536 come out in that order. The two equal ones keep Left before Right, so
  // the sort has to be stable.
  EXPECT_EQ(resource.TapList[0]->LaneID(), LaneID::Left);
  EXPECT_EQ(resource.TapList[0]->Grid(), 768);
  EXPECT_EQ(resource.TapList[1]->LaneID(), LaneID::Right);
  EXPECT_EQ(resource.TapList[2]->Second(), 1.0f);
  EXPECT_EQ(resource.LastJudgeSecond, std::numeric_limits<float>::lowest());
  EXPECT_NE(resource.TapList[0].get(), parsed.TapList[1].get());
  // The copied vertices must point at the copied slide. Pointing at the parsed one would tie the
  // resource to a chart that may be gone.
  EXPECT_EQ(resource.SlideList[0]->VertexList()[1]->Root(), resource.SlideList[0].get());
  EXPECT_EQ(resource.Header.NoteCount, parsed.Header.NoteCount);  // the header's arrays are shared
  // The parsed chart is untouched.
  EXPECT_EQ(parsed.TapList[0]->Second(), 0.0f);
  // The default speed is added to the copy alone, so the parsed chart still has none.
  EXPECT_EQ(parsed.SpeedList.size(), 0u);
  EXPECT_EQ(resource.SpeedList.size(), 1u);
}

// Speeds are linked to their direct neighbours in the list. Flicks are linked by direction: the
// two Up flicks find each other across the Left one between them, which has no partner and keeps
// null on both sides.
TEST(PreparationTest, SpeedAndDirectionLinks) {
  Score::Raw::ScoreBase chart;
  for (int g : {0, 768, 1536}) chart.SpeedList.push_back(std::make_shared<Score::Raw::Speed>(g, 1.0f));
  chart.FlickList = {MakeFlick(0, LaneID::Center, Direction4ID::Up, eAnimType::None),
                     MakeFlick(100, LaneID::Center, Direction4ID::Left, eAnimType::None),
                     MakeFlick(200, LaneID::Center, Direction4ID::Up, eAnimType::None)};
  chart.Initialize();
  EXPECT_EQ(chart.SpeedList[1]->Before, chart.SpeedList[0].get());
  EXPECT_EQ(chart.SpeedList[1]->Next, chart.SpeedList[2].get());
  EXPECT_TRUE(chart.SpeedList[0]->IsFirst());
  EXPECT_TRUE(chart.SpeedList[2]->IsEnd());
  EXPECT_EQ(chart.FlickList[0]->Next, chart.FlickList[2].get());
  EXPECT_EQ(chart.FlickList[2]->Before, chart.FlickList[0].get());
  EXPECT_EQ(chart.FlickList[1]->Next, nullptr);
  EXPECT_EQ(chart.FlickList[1]->Before, nullptr);
}

// The flicks form chains through NextAnim. A flick normally leads on to a later one on its own
// lane, but a Left lane flick with direction Right leads over to the Right lane. Here the chain
// runs from grid 0 on Left to 768 on Right and then to 1536 on Right.
TEST(PreparationTest, AHiTouchSendsTheCharacterAcross) {
  Score::Raw::ScoreBase chart;
  chart.FlickList = {MakeFlick(0, LaneID::Left, Direction4ID::Right, eAnimType::Grid),
                     MakeFlick(768, LaneID::Right, Direction4ID::Up, eAnimType::Grid),
                     MakeFlick(1536, LaneID::Left, Direction4ID::Up, eAnimType::Grid),
                     MakeFlick(1536, LaneID::Right, Direction4ID::Up, eAnimType::None),
                     MakeFlick(1536, LaneID::Right, Direction4ID::Down, eAnimType::None)};
  chart.Initialize();
  const auto& f = chart.FlickList;
  // The first Left flick is a hi-touch: its chain continues on the Right lane.
  EXPECT_EQ(f[0]->NextAnim, f[1].get());
  // Of two flicks on one grid and lane only the first joins a chain.
  EXPECT_EQ(f[1]->NextAnim, f[3].get());
  // The end of the chain. Its twin on the same grid and lane is not taken as a follower.
  EXPECT_EQ(f[3]->NextAnim, nullptr);
  // The flick on Left at 1536 is left out, because the chain had already moved to the Right lane.
  EXPECT_EQ(f[2]->NextAnim, nullptr);
  EXPECT_EQ(f[4]->NextAnim, nullptr);
}

// With no notes there is no last judge, and the lowest float stands for that. Any real second
// compares greater.
TEST(PreparationTest, LastJudgeSecondIsTheLatestNoteEnd) {
  Score::Raw::ScoreBase empty;
  empty.Initialize();
  empty.FindLastJudgeSecond();
  EXPECT_EQ(empty.LastJudgeSecond, std::numeric_limits<float>::lowest());

  Score::Raw::ScoreBase chart;
  chart.RhythmList.push_back(MakeRhythm(0, 120.0f));
  chart.TapList.push_back(MakeTap(768 * 4));
  chart.FlickList.push_back(MakeFlick(768 * 3, LaneID::Center, Direction4ID::Up, eAnimType::None));
  // At 120 BPM the tap is at 2.0 seconds and the flick at 1.5. The slide starts at 1.0 and its
  // last vertex comes 1.5 later, so its end at 2.5 wins although it starts first.
  chart.SlideList.push_back(MakeSlide(768 * 2, {{0}, {768 * 3}}));
  chart.Initialize();
  chart.SortSecond();
  chart.FindLastJudgeSecond();
  EXPECT_EQ(chart.LastJudgeSecond, 2.5f);
  // A second search must give the same answer, so it does not add to the earlier result.
  chart.FindLastJudgeSecond();
  EXPECT_EQ(chart.LastJudgeSecond, 2.5f);
}

// The cues open with Walk at grid 0, then follow the flicks: Up gives Jump, Left on the Left lane
// gives HiTouchLeft, and Right on the Right lane gives HiTouchRight.
TEST(PreparationTest, StageCharacterCues) {
  Score::Raw::ScoreBase chart;
  chart.RhythmList.push_back(MakeRhythm(0, 120.0f));
  chart.FlickList = {MakeFlick(768, LaneID::Left, Direction4ID::Up, eAnimType::Grid),
                     MakeFlick(1536, LaneID::Left, Direction4ID::Left, eAnimType::Grid),
                     MakeFlick(2304, LaneID::Right, Direction4ID::Right, eAnimType::Grid)};
  chart.Initialize();
  // The converter is made after Initialize, when the chart's rhythm list is ready, and turns grids
  // into seconds for the cues.
  auto cvt = chart.MakeSecondCvt();
  auto cues = chart.MakeActorAnime(0, *cvt);
  std::vector<std::pair<int, ID::ActorCommonAnimeID>> seen;
  for (const auto& c : cues) seen.emplace_back(c->Grid(), c->AnimeID);
  EXPECT_EQ(seen, (std::vector<std::pair<int, ID::ActorCommonAnimeID>>{{0, ID::ActorCommonAnimeID::Walk},
                                                                        {768, ID::ActorCommonAnimeID::Jump},
                                                                        {1536, ID::ActorCommonAnimeID::HiTouchLeft},
                                                                        {2304, ID::ActorCommonAnimeID::HiTouchRight}}));
  // Grid 2304 is three beats of 0.5 seconds.
  EXPECT_EQ(cues[3]->Second(), 1.5f);

  Score::Raw::ScoreBase noFlicks;
  noFlicks.RhythmList.push_back(MakeRhythm(0, 120.0f));
  noFlicks.Header.AudioStartSecond = 1.0f;
  noFlicks.Initialize();
  // The temporary converter lives until the end of this full expression, which covers the call
  // that uses it.
  auto only = noFlicks.MakeActorAnime(1, *noFlicks.MakeSecondCvt());
  ASSERT_EQ(only.size(), 1u);
  EXPECT_EQ(only[0]->AnimeID, ID::ActorCommonAnimeID::Walk);
  // With no flicks the opening Walk remains, and its second is the audio start rather than 0.
  EXPECT_EQ(only[0]->Second(), 1.0f);
}

}  // namespace
