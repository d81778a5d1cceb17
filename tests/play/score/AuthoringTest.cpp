// The authoring chart: slide normalisation, the clipboard operations, the
// editor's cycles and labels, and conversion to and from the play chart.
#include <gtest/gtest.h>

#include "play/score/edit/EditScoreSettings.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using eAnimType = Score::Raw::Flick::eAnimType;
using ID::Direction4ID;
using ID::LaneID;
using Score::Edit::ItemLabelID;
using tw::test::MakeRhythm;
using tw::test::MakeSlide;

// Lists the grids in list order, relative to the slide's start, so one comparison checks both the
// sorting and the shift of the vertices.
std::vector<int> VertexGrids(const Score::Edit::Slide& slide) {
  std::vector<int> grids;
  for (const auto& v : slide.VertexList()) grids.push_back(v->Grid());
  return grids;
}

// Wraps a play rhythm for the authoring chart, unselected and on layer 0.
std::shared_ptr<Score::Edit::Rhythm> EditRhythm(int grid, float bpm) {
  return std::make_shared<Score::Edit::Rhythm>(*MakeRhythm(grid, bpm), false, 0);
}

// At 120 bpm a beat is 768 grids and lasts half a second, so 1536 grids are one second. The times
// below follow from that.
TEST(EditSlideTest, NormaliseOrdersVerticesAndMovesTheSlide) {
  Score::Edit::ScoreBase chart;
  chart.RhythmList.push_back(EditRhythm(0, 120.0f));
  auto cvt = chart.MakeSecondCvt();

  // The vertices are out of order but one of them is at 0, so sorting is enough and the slide's
  // start stays at 1536.
  auto ordered = MakeSlide<Score::Edit::Slide>(1536, {{384}, {0}, {768}});
  ordered->NormalizeVertices(*cvt);
  EXPECT_EQ(VertexGrids(*ordered), (std::vector<int>{0, 384, 768}));
  EXPECT_EQ(ordered->Grid(), 1536);
  EXPECT_TRUE(ordered->IsDirty);

  // The earliest vertex is at 384, so the slide moves to 1536 + 384 = 1920 and its vertices move
  // back by 384. Their absolute positions do not change.
  auto late = MakeSlide<Score::Edit::Slide>(1536, {{384}, {768}});
  late->JudgeList().push_back(std::make_shared<Score::Edit::Base>(384, 0.0f));
  late->NormalizeVertices(*cvt);
  EXPECT_EQ(late->Grid(), 1920);
  EXPECT_EQ(VertexGrids(*late), (std::vector<int>{0, 384}));
  // The slide's time is absolute, 1920 / 1536 = 1.25. A vertex's Second counts from the slide's
  // start, 384 / 1536 = 0.25, and LastSecond adds the two.
  EXPECT_EQ(late->Second(), 1.25f);
  EXPECT_EQ(late->VertexList()[1]->Second(), 0.25f);
  EXPECT_EQ(late->LastSecond(), 1.5f);
  EXPECT_EQ(late->JudgeList()[0]->Grid(), 384);  // judge points keep their grids
}

// Selection works per vertex for slides and per note for taps. The source holds one selected and
// one unselected item of each kind, to show what is left out.
TEST(EditScoreTest, SelectCopyKeepsTheSelectedVertices) {
  Score::Edit::ScoreBase source;
  source.RhythmList.push_back(EditRhythm(0, 120.0f));
  auto slide = MakeSlide<Score::Edit::Slide>(768, {{0}, {384}, {768}});
  slide->VertexList()[1]->Selected(true);
  slide->VertexList()[2]->Selected(true);
  source.SlideList.push_back(slide);
  source.SlideList.push_back(MakeSlide<Score::Edit::Slide>(3072, {{0}, {768}}));  // nothing selected
  auto tap = std::make_shared<Score::Edit::Tap>(Score::Raw::Tap(96, 0, 216), true, 2);
  source.TapList = {tap, std::make_shared<Score::Edit::Tap>(Score::Raw::Tap(192, 0, 216), false, 0)};

  Score::Edit::ScoreBase copy;
  copy.SelectCopy(source);
  ASSERT_EQ(copy.SlideList.size(), 1u);
  const auto& cut = *copy.SlideList[0];
  // The copy starts at the first selected vertex, 768 + 384 = 1152, and the remaining grids count
  // from there.
  EXPECT_EQ(cut.Grid(), 768 + 384);
  EXPECT_EQ(VertexGrids(cut), (std::vector<int>{0, 384}));
  // Each vertex points back to its slide. The copy's vertices must name the new slide, or their
  // absolute grids would be taken from the source.
  EXPECT_EQ(cut.VertexList()[0]->Root(), copy.SlideList[0].get());
  ASSERT_EQ(copy.TapList.size(), 1u);
  EXPECT_NE(copy.TapList[0].get(), tap.get());
  EXPECT_EQ(copy.TapList[0]->Grid(), 96);
  EXPECT_EQ(copy.TapList[0]->Layer(), 2);
  EXPECT_EQ(slide->Grid(), 768);  // the source is untouched
  EXPECT_EQ(slide->VertexList().size(), 3u);

  // MakeSelectList shares the selected tap itself, so edits through the view reach the source. A
  // slide still becomes a new object, because cutting it to its selected vertices would otherwise
  // change the original.
  Score::Edit::ScoreBase view;
  view.MakeSelectList(source);
  ASSERT_EQ(view.TapList.size(), 1u);
  EXPECT_EQ(view.TapList[0].get(), tap.get());
  EXPECT_NE(view.SlideList[0].get(), slide.get());
}

TEST(EditScoreTest, UnionWithItselfDoublesEveryList) {
  Score::Edit::ScoreBase chart;
  chart.RhythmList.push_back(EditRhythm(0, 120.0f));
  chart.SpeedList.push_back(std::make_shared<Score::Edit::Speed>(0, 1.0f));
  chart.TapList.push_back(std::make_shared<Score::Edit::Tap>(Score::Raw::Tap(96, 0, 216), false, 0));
  chart.FlickList.push_back(std::make_shared<Score::Edit::Flick>(
      Score::Raw::Flick(0, 0, 216, LaneID::Left, Direction4ID::Up, eAnimType::None), false, 0));
  auto slide = MakeSlide<Score::Edit::Slide>(0, {{0}, {768}});
  slide->VertexList()[1]->Selected(true);
  chart.SlideList.push_back(slide);
  chart.MeasureLineList.push_back(std::make_shared<Score::Edit::MeasureLine>(0, true, false, 1));
  chart.BackGroundList.push_back(std::make_shared<Score::Edit::BackGround>(0, false, 0));
  chart.Initialize();

  // Source and target are the same lists here. Appending while walking a list would invalidate its
  // iterators or keep finding new items, so exactly two entries show that the original size was
  // respected.
  chart.Union(chart);
  for (size_t n : {chart.RhythmList.size(), chart.SpeedList.size(), chart.TapList.size(), chart.FlickList.size(),
                   chart.SlideList.size(), chart.MeasureLineList.size(), chart.BackGroundList.size()})
    EXPECT_EQ(n, 2u);
  EXPECT_NE(chart.TapList[0].get(), chart.TapList[1].get());
  const auto& pasted = *chart.SlideList[1];
  // The pasted slide has its own vertices, pointing to it and keeping their selection. Shared
  // vertices would move both slides at once.
  EXPECT_NE(pasted.VertexList()[0].get(), slide->VertexList()[0].get());
  EXPECT_EQ(pasted.VertexList()[0]->Root(), chart.SlideList[1].get());
  EXPECT_TRUE(pasted.VertexList()[1]->Selected());
  EXPECT_TRUE(chart.MeasureLineList[1]->IsDefaultMeasureLine);
  EXPECT_EQ(chart.MeasureLineList[1]->Layer(), 1);
  // A shallow copy of a flick carries no links into the chart it came from.
  EXPECT_EQ(chart.FlickList[1]->Before, nullptr);
}

TEST(EditFlickTest, DirectionAndAnimationCycles) {
  struct DirectionCase {
    LaneID lane;
    Direction4ID before, after;
  };
  // From Up, a flick on a side lane turns towards the centre: right on the left lane, left on the
  // right lane. An invalid direction enters the cycle at Up.
  for (DirectionCase c : {DirectionCase{LaneID::Left, Direction4ID::Up, Direction4ID::Right},
                          DirectionCase{LaneID::Center, Direction4ID::Up, Direction4ID::Left},
                          DirectionCase{LaneID::Right, Direction4ID::Up, Direction4ID::Left},
                          DirectionCase{LaneID::Center, Direction4ID::Down, Direction4ID::Up},
                          DirectionCase{LaneID::Left, Direction4ID::Invalid, Direction4ID::Up}}) {
    Score::Edit::Flick flick(Score::Raw::Flick(0, 0, 216, c.lane, c.before, eAnimType::None), false, 0);
    flick.IncrementDirection();
    EXPECT_EQ(flick.Direction, c.after) << c.lane.EnumName() << " " << c.before.EnumName();
  }
  struct AnimCase {
    eAnimType before, after;
  };
  // After the first step the type alternates between Grid and Ready; neither None nor Auto comes
  // back.
  for (AnimCase c : {AnimCase{eAnimType::None, eAnimType::Grid}, AnimCase{eAnimType::Grid, eAnimType::Ready},
                     AnimCase{eAnimType::Auto, eAnimType::Ready}, AnimCase{eAnimType::Ready, eAnimType::Grid}}) {
    Score::Edit::Flick flick;
    flick.AnimType = c.before;
    flick.IncrementAnimType();
    EXPECT_EQ(flick.AnimType, c.after) << engine::EnumName(c.before);
  }
}

TEST(EditLabelTest, LabelsOfEachKind) {
  Score::Edit::Tap tap(Score::Raw::Tap(96, 432, 216), false, 0);
  Score::Edit::MeasureLine line(768, false, false, 0);
  Score::Edit::Marker marker(384, engine::Color{1, 0, 0, 1}, "chorus");
  Score::Edit::Speed speedHalf(0, 1.5f), speedTwo(0, 2.0f), speedSmall(0, 0.5f);
  Score::Edit::Rhythm rhythm(*MakeRhythm(0, 150.0f), false, 0);
  Score::Edit::Flick flick(Score::Raw::Flick(1536, 100, 216, LaneID::Right, Direction4ID::Down, eAnimType::Grid),
                           false, 0);
  // The default label of a flick shows both of these after its animation type, giving "Grid, 768
  // 3".
  flick.AnimGrid = 768;
  flick.DispIndex = 3;
  auto slide = MakeSlide<Score::Edit::Slide>(2304, {{0}, {384, ID::SlideVertexID::Joint, LaneID::Left}});
  slide->Layer(4);

  // The items are plain pointers into the locals above, which outlive the table.
  struct Case {
    const Score::Edit::IBase* item;
    ItemLabelID id;
    std::string text;
  };
  // The id picks which part of an item is shown, and each kind answers in its own way. Speeds drop
  // needless zeros: 2.0 becomes "2" and 0.5 becomes ".5". The first vertex of a slide shows the
  // slide's start in brackets, a later one its own relative grid.
  const Case cases[] = {
      {&tap, ItemLabelID::Default, "C 432"},
      {&tap, ItemLabelID::HGrid, "96"},
      {&tap, ItemLabelID::None, ""},
      {&line, ItemLabelID::Default, "I 0"},
      {&marker, ItemLabelID::VGrid, "I 0"},
      {&speedHalf, ItemLabelID::Default, "1.5"},
      {&speedTwo, ItemLabelID::Default, "2"},
      {&speedSmall, ItemLabelID::VGrid, ".5"},
      {&speedTwo, ItemLabelID::HGrid, "0"},
      {&rhythm, ItemLabelID::Default, "150 4/4"},
      {&flick, ItemLabelID::Default, "Grid, 768 3"},
      {&flick, ItemLabelID::VGrid, "D R 100"},
      {&flick, ItemLabelID::HGrid, "D 1536"},
      {slide->VertexList()[0].get(), ItemLabelID::HGrid, "(2304)"},
      {slide->VertexList()[1].get(), ItemLabelID::HGrid, "384"},
      {slide->VertexList()[1].get(), ItemLabelID::Default, "L 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.item->ItemLabel(c.id), c.text) << c.text;

  // A vertex takes its layer from the slide, which was set to 4, and adds the slide's start for
  // its total grid.
  const auto& vertex = *slide->VertexList()[1];
  EXPECT_EQ(vertex.Layer(), 4);
  EXPECT_EQ(vertex.TotalGrid(), 2304 + 384);
}

TEST(EditScoreTest, ConversionBothWays) {
  Score::Edit::ScoreBase edit;
  edit.RhythmList.push_back(EditRhythm(0, 120.0f));
  auto slide = MakeSlide<Score::Edit::Slide>(1000, {{192, ID::SlideVertexID::Tap, LaneID::Left}, {960}});
  slide->Selected(true);
  edit.SlideList.push_back(slide);
  edit.TapList.push_back(std::make_shared<Score::Edit::Tap>(
      [] {
        // This Tap constructor takes no lane, so the lane is set afterwards on a temporary.
        Score::Raw::Tap t(768, 0, 216);
        t.LaneID(LaneID::Left);
        return t;
      }(),
      true, 3));

  Score::Raw::ScoreBase play;
  // With true the left lane is mirrored during conversion: a start of 0 with size 216 becomes 648,
  // as 864 - 0 - 216. Slides are also moved to their first vertex, 1000 + 192 = 1192, leaving the
  // second at 960 - 192 = 768.
  play.FromEditBase(edit, true);
  EXPECT_EQ(play.TapList[0]->StartPos(), 648);
  EXPECT_EQ(play.SlideList[0]->Grid(), 1192);
  EXPECT_EQ(play.SlideList[0]->VertexList()[0]->StartPos(), 648);
  EXPECT_EQ(play.SlideList[0]->VertexList()[1]->Grid(), 768);
  EXPECT_EQ(play.SlideList[0]->Second(), 1192.0f / 1536.0f);
  // The authoring chart had no speed entry; the conversion supplies one.
  EXPECT_EQ(play.SpeedList.size(), 1u);
  EXPECT_EQ(edit.TapList[0]->StartPos(), 0);  // the authoring chart is untouched

  Score::Edit::ScoreBase back;
  // Selection and layer do not survive the way through the play chart, so the tap returns
  // unselected and on layer 0. With false the start stays at 648 and is not mirrored back.
  back.FromRawBase(play, false);
  EXPECT_FALSE(back.TapList[0]->Selected());
  EXPECT_EQ(back.TapList[0]->Layer(), 0);
  EXPECT_EQ(back.TapList[0]->StartPos(), 648);
  EXPECT_EQ(back.SlideList[0]->VertexList()[1]->Root(), back.SlideList[0].get());
  // The overall time covers the slide's start and the vertex: 1192 + 768 = 1960 grids.
  EXPECT_FLOAT_EQ(back.SlideList[0]->VertexList()[1]->OverallSecond(), 1960.0f / 1536.0f);

  Score::Edit::EditScoreSettings settings;
  settings.MarkerList.push_back(std::make_shared<Score::Edit::Marker>(1536, engine::Color{}, "drop"));
  // Markers belong to the settings and not to the chart, so their times need a converter from the
  // chart.
  settings.MakeSecond(*back.MakeSecondCvt());
  EXPECT_EQ(settings.MarkerList[0]->Second(), 1.0f);
}

}  // namespace
