// The time base: grid ticks to seconds and back, measures, scroll distance,
// lookups in timed lists. The worked numbers hold exactly in single precision.
#include <gtest/gtest.h>

#include "play/score/NoteDistanceData.h"
#include "play/score/RawListExtension.h"
#include "play/score/SecondConverter.h"
#include "play/score/SpeedConverter.h"
#include "tests/play/score/ChartFixtures.h"

namespace {

using Score::Raw::Rhythm;
using Score::Raw::Speed;
using tw::test::MakeRhythm;

TEST(SecondConverterTest, OneTempoConvertsBothWaysAndExtendsBackwards) {
  Rhythm::List rhythms{MakeRhythm(0, 120.0f)};
  Score::SecondConverter cvt(rhythms, 2.0f);
  // At 120 BPM a beat of 768 grids lasts 0.5 s, so 1536 grids pass per second: 768 / 1536 + 2.0 =
  // 2.5. Grid -768 runs the same tempo backwards from the 2.0 s start to 1.5.
  EXPECT_EQ(cvt.GetSecond(768), 2.5f);
  EXPECT_EQ(cvt.GetSecond(-768), 1.5f);
  EXPECT_EQ(cvt.GetTotalGrid(2.25f), 384);
  EXPECT_EQ(cvt.GetTotalGrid(1.9f), -153);  // truncated toward zero from about -153.6
  // A grid before zero gets measure -1 but keeps its raw offset of -100; it is not wrapped to
  // 2972. Callers can't assume that the offset lies in 0..3071.
  EXPECT_EQ(cvt.Normalize(-100), std::make_pair(-1, -100));
  EXPECT_EQ(cvt.Normalize(3072 + 100), std::make_pair(1, 100));
}

TEST(SecondConverterTest, ATempoChangeInsideAMeasureClosesIt) {
  // Grid 4224 is 1152 grids into measure 1, which ends there: the change opens measure 2 at 4224 /
  // 1536 = 2.75 s. From then on a beat lasts a full second, so 768 grids later is 3.75 s.
  Rhythm::List rhythms{MakeRhythm(0, 120.0f), MakeRhythm(4224, 60.0f)};
  Score::SecondConverter cvt(rhythms, 0.0f);
  const Rhythm& second = *cvt.RhythmList[1];
  EXPECT_EQ(second.Second(), 2.75f);
  EXPECT_EQ(second.NewMeasure, 2);
  EXPECT_EQ(cvt.GetSecond(4224 + 768), 3.75f);
  // Exactly on the change, both measure lookups report the change's measure.
  EXPECT_EQ(cvt.GetMeasure(2.75f), 2);
  EXPECT_EQ(Score::RhythmListExtension::GetMeasureIndex(cvt.RhythmList, 0.0f, 2.75f), 2);
  // Measures after the change count from its grid, not from multiples of 3072: measure 2 starts at
  // 4224 rather than 6144.
  EXPECT_EQ(cvt.GetTotalGrid(2, 0), 4224);
  EXPECT_EQ(cvt.GetTotalGrid(3, 100), 4224 + 3072 + 100);
  // The chart's own events keep their context empty; the converter's copies know their neighbours.
  EXPECT_EQ(rhythms[1]->NewMeasure, 0);
  EXPECT_EQ(second.Before(), cvt.RhythmList[0].get());
  EXPECT_TRUE(second.IsEnd());
}

// With no rhythm there is no tempo to convert with, so even the 3.0 s start is dropped and the
// results are 0 or null. Callers must check GetRhythm for null on such a chart.
TEST(SecondConverterTest, WithoutRhythmsEverySecondIsZero) {
  Rhythm::List none;
  Score::SecondConverter cvt(none, 3.0f);
  EXPECT_EQ(cvt.GetSecond(768), 0.0f);
  EXPECT_EQ(cvt.GetRhythm(1.0f), nullptr);
  EXPECT_EQ(cvt.GetTotalGrid(1.0f), 0);
}

TEST(SecondConverterTest, RatiosWithinMeasureAndBeat) {
  Rhythm::List rhythms{MakeRhythm(0, 120.0f)};
  Score::SecondConverter cvt(rhythms, 1.0f);
  // A measure lasts 2 s here. Half a second in is 0.5 / 2 = 0.25; on the next line one second in
  // is 0.5 of a measure, and the second argument of 2.0 divides that to 0.25.
  EXPECT_EQ(cvt.GetMeasureRatio(1.5f, 1.0f), 0.25f);
  EXPECT_EQ(cvt.GetMeasureRatio(2.0f, 2.0f), 0.25f);
  // A beat lasts 0.5 s, so 0.25 s past the start is half a beat. Before the start the ratio goes
  // negative instead of wrapping into 0..1.
  EXPECT_EQ(cvt.GetDenomRatio(1.25f), 0.5f);
  EXPECT_EQ(cvt.GetDenomRatio(0.75f), -0.5f);  // before the rhythm's own second
}

TEST(SecondConverterTest, GridLoopWithAndWithoutRhythmReset) {
  std::vector<int> seen;
  auto record = [&](int g) { seen.push_back(g); };
  Rhythm::List one{MakeRhythm(0, 120.0f)};
  Score::SecondConverter plain(one, 0.0f);
  // The end grid is inclusive: 3072 is visited too.
  plain.DoGridLoop(0, 3072, 768, record, false);
  EXPECT_EQ(seen, (std::vector<int>{0, 768, 1536, 2304, 3072}));

  seen.clear();
  Rhythm::List changed{MakeRhythm(0, 120.0f), MakeRhythm(1000, 120.0f)};
  Score::SecondConverter reset(changed, 0.0f);
  reset.DoGridLoop(0, 3072, 768, record, true);
  // The step that would pass the change is cut short at 1000, and the new rhythm then starts its
  // own count there, so 1000 is reported twice. A callback must tolerate the repeat. The next
  // step, 3304, lies past the end.
  EXPECT_EQ(seen, (std::vector<int>{0, 768, 1000, 1000, 1768, 2536}));
}

TEST(SecondConverterTest, MeasureLoopVisitsEveryMeasureStart) {
  // The second rhythm has 3 beats, so its measures are 3 * 768 = 2304 grids long. The loop's end
  // second falls exactly on the start of measure 3, at 7680, and that measure is still visited.
  Rhythm::List rhythms{MakeRhythm(0, 120.0f), MakeRhythm(3072, 120.0f, 3)};
  Score::SecondConverter cvt(rhythms, 0.0f);
  std::vector<std::pair<int, int>> seen;
  cvt.DoMeasureLoop(cvt.GetSecond(3072 + 2 * 2304), [&](int m, int g) { seen.emplace_back(m, g); });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {1, 3072}, {2, 5376}, {3, 7680}}));
}

// Every event gets grid 0 and its second is set by hand, so lookups on these lists can only be
// told apart by second. Pass the pairs in ascending order of second.
std::vector<std::shared_ptr<Speed>> Speeds(std::initializer_list<std::pair<float, float>> secondAndMagnification) {
  std::vector<std::shared_ptr<Speed>> list;
  for (auto [second, magnification] : secondAndMagnification) {
    list.push_back(std::make_shared<Speed>(0, magnification));
    list.back()->Second(second);
  }
  return list;
}

TEST(SpeedConverterTest, DistanceIsTheIntegralOfTheMagnification) {
  Rhythm::List rhythms{MakeRhythm(0, 120.0f)};
  auto secondCvt = std::make_shared<Score::SecondConverter>(rhythms, 0.0f);

  Score::SpeedConverter single(Speeds({{0.0f, 2.0f}}), secondCvt);
  // 2 s at magnification 2 and factor 1.5 give 6. Swapping the ends only flips the sign.
  EXPECT_EQ(single.GetDistance(3.0f, 5.0f, 1.5f), 6.0f);
  EXPECT_EQ(single.GetDistance(5.0f, 3.0f, 1.5f), -6.0f);

  Score::SpeedConverter two(Speeds({{0.0f, 1.0f}, {2.0f, 2.0f}}), secondCvt);
  // The span is split at the change: 1 s at 1 plus 1 s at 2 is 3.
  EXPECT_EQ(two.GetDistance(1.0f, 3.0f, 1.0f), 3.0f);
  EXPECT_EQ(two.GetDistance(3.0f, 1.0f, 1.0f), -3.0f);
  EXPECT_EQ(two.GetDistance(0.5f, 1.5f, 1.0f), 1.0f);  // both inside the first speed
  EXPECT_EQ(two.GetDistance(-1.0f, 0.0f, 1.0f), 1.0f);  // before the first change: its magnification

  Score::SpeedConverter three(Speeds({{0.0f, 1.0f}, {1.0f, 0.5f}, {2.0f, 4.0f}}), secondCvt);
  // The three pieces are 0.5 s * 1, 1 s * 0.5 and 0.5 s * 4, each doubled by the factor 2.0. The
  // middle speed is crossed whole, so this covers the summing between the two end pieces.
  EXPECT_EQ(three.GetDistance(0.5f, 2.5f, 2.0f), 1.0f + 1.0f + 4.0f);

  Score::NoteDistanceData distance(std::make_shared<Score::SpeedConverter>(Speeds({{0.0f, 1.0f}, {2.0f, 2.0f}}),
                                                                           secondCvt),
                                   1.0f);
  // Second is the point that distances are measured from: 1.0 to 3.0 crosses the change and gives
  // 3, which lies within 0..4 but outside 0..2.
  distance.Second = 1.0f;
  EXPECT_EQ(distance.GetDist(3.0f), 3.0f);
  EXPECT_TRUE(distance.IsBetween(3.0f, 4.0f, 0.0f));
  EXPECT_FALSE(distance.IsBetween(3.0f, 2.0f, 0.0f));
}

TEST(RawListExtensionTest, LatestDataIsTheEventInForce) {
  auto one = Speeds({{1.0f, 1.0f}});
  // A list's only event applies at any second, even before its own. Null and -1 come back only for
  // an empty list.
  EXPECT_EQ(Score::RawListExtension::FindLatestData(one, -5.0f), one[0].get());
  EXPECT_EQ(Score::RawListExtension::FindLatestData(one, 50.0f), one[0].get());
  std::vector<std::shared_ptr<Speed>> empty;
  EXPECT_EQ(Score::RawListExtension::FindLatestData(empty, 1.0f), nullptr);
  EXPECT_EQ(Score::RawListExtension::FindBeforeIndex(empty, 1.0f), -1);

  auto three = Speeds({{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}});
  struct Case {
    float second;
    int index;
  };
  // An event is in force from exactly its own second, so 0.99 still gives index 0 and 1.0 gives 1.
  // Seconds before the first event are clamped to index 0 rather than giving -1.
  for (Case c : {Case{-1.0f, 0}, Case{0.0f, 0}, Case{0.99f, 0}, Case{1.0f, 1}, Case{2.0f, 2}, Case{9.0f, 2}})
    EXPECT_EQ(Score::RawListExtension::FindBeforeIndex(three, c.second), c.index) << c.second;
  // 1.05 is within 0.1 of the event at 1.0, while 1.5 is 0.5 away from both neighbours.
  EXPECT_EQ(Score::RawListExtension::FindNearlySecond(three, 1.05f, 0.1f), three[1].get());
  EXPECT_EQ(Score::RawListExtension::FindNearlySecond(three, 1.5f, 0.1f), nullptr);
}

TEST(RhythmListExtensionTest, InForceSearchesAndEdits) {
  Rhythm::List list{MakeRhythm(0, 120.0f), MakeRhythm(3072, 60.0f)};
  // Hand-made rhythms carry no seconds or measures until this runs, and the searches by second or
  // measure below rely on them. With a start of 1.0 the second rhythm falls at 3.0 s.
  Score::RhythmListExtension::UpdateContext(list, 1.0f);
  // The last argument decides what happens before the first rhythm: false reports -1, true clamps
  // to index 0.
  EXPECT_EQ(Score::RhythmListExtension::BeforeIndexRhythm(list, -1, false), -1);
  EXPECT_EQ(Score::RhythmListExtension::BeforeIndexRhythm(list, -1, true), 0);
  EXPECT_EQ(Score::RhythmListExtension::BeforeIndexRhythm(list, 3071, true), 0);
  EXPECT_EQ(Score::RhythmListExtension::BeforeIndexRhythm(list, 3072, true), 1);
  EXPECT_EQ(Score::RhythmListExtension::GetRhythmIndex(list, 1.0f, 0.5f, false), -1);
  EXPECT_EQ(Score::RhythmListExtension::GetRhythmIndex(list, 1.0f, 3.0f, true), 1);
  // This overload takes a measure and an offset: measure 1 plus 5 grids is grid 3077, past the
  // change at 3072.
  EXPECT_EQ(Score::RhythmListExtension::BeforeIndexRhythm(list, 1, 5, true), 1);

  // Adding in the middle keeps grid order and refreshes the later events: 1536 grids at 120 take 1
  // s and the next 1536 at 240 take 0.5 s, so the last rhythm moves from 3.0 to 2.5 s. The new
  // change also cuts measure 0 short, which pushes the last rhythm to measure 2. Removing it
  // restores 3.0 s.
  Score::RhythmListExtension::AddRhythmData(list, MakeRhythm(1536, 240.0f), 1.0f);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]->Bpm, 240.0f);
  EXPECT_EQ(list[2]->Second(), 2.5f);
  EXPECT_EQ(list[2]->NewMeasure, 2);
  Score::RhythmListExtension::RemoveRhythmData(list, 1, 1.0f);
  EXPECT_EQ(list[1]->Second(), 3.0f);
  EXPECT_EQ(Score::RhythmListExtension::GetWithoutLast(list).size(), 1u);
}

}  // namespace
