// Judge counting: the score and the clear flags from the counts, and the
// counter as the field record that a saved result keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Serialize.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/settings/RegisteredObject.h"
#include "masterdata/settings/ResultSO.h"
#include "play/judge/JudgeCounter.h"
#include "play/score/Header.h"

namespace {

using ID::JudgeID;
using ID::NoteID;

// Checks how a judge counter turns judgements into a score and two flags, and how its counts
// survive being stored and read back. The tests except the last build a chart header here, with
// counts in the order taps, slides, flicks, pass it to Initialize and then add judgements. The
// score is a share of the perfect score held in the ResultSO settings, an instance the tests
// share, so a test that changes it has to put the default back before it ends.
Score::Header HeaderOf(int taps, int slides, int flicks) {
  Score::Header header;
  *header.JudgeCount = {taps, slides, flicks};
  return header;
}

// Adds n judgements of a grade on a note kind.
void Add(JudgeCounter& counter, JudgeID grade, NoteID kind, int n) {
  // An n of 0 adds nothing, which the table rows with zero counts rely on.
  for (int i = 0; i < n; ++i) counter.Add(grade, kind);
}

TEST(JudgeCounter, ScoreAndFlags) {
  // The scores in the table are written for a perfect score of 1000000, so another value stops the
  // test here instead of failing row after row.
  ASSERT_EQ(SO::ResultSO::Ins()->PerfectScore, 1000000);
  struct Case {
    const char* name;
    int chart;  // taps in the chart
    int justPlus, just, near, miss;
    std::int32_t score;
    bool fullCombo, allPerfect;
  };
  // JustPlus and Just count as a whole note, Near as half and Miss as nothing, over the notes of
  // the chart, and the fraction is cut off. So 2 Just and 1 Near of 3 give 2.5 / 3 x 1000000 =
  // 833333, and 1 Near of 7 gives 71428, not 71429. A Near keeps the full combo but ends
  // all-perfect, and a chart without notes has the full score and both flags.
  const Case cases[] = {
      {"no judgements", 0, 0, 0, 0, 0, 1000000, true, true},
      {"all perfect", 1000, 400, 600, 0, 0, 1000000, true, true},
      {"all JustPlus of 3", 3, 3, 0, 0, 0, 1000000, true, true},
      {"one miss of 1000", 1000, 999, 0, 0, 1, 999000, false, false},
      {"one miss of 3", 3, 2, 0, 0, 1, 666666, false, false},
      {"all miss", 1000, 0, 0, 0, 1000, 0, false, false},
      {"2 Just 1 Near", 3, 0, 2, 1, 0, 833333, true, false},
      {"3 Near", 3, 0, 0, 3, 0, 500000, true, false},
      {"1 each of 3", 3, 1, 1, 1, 0, 833333, true, false},
      {"500 JustPlus 300 Just 100 Near of 1000", 1000, 500, 300, 100, 100, 850000, false, false},
      {"1 Near 6 Miss", 7, 0, 0, 1, 6, 71428, false, false},
      {"all Near of 7", 7, 0, 0, 7, 0, 500000, true, false},
  };
  for (const Case& c : cases) {
    JudgeCounter counter;
    counter.Initialize(HeaderOf(c.chart, 0, 0));
    Add(counter, JudgeID::JustPlus, NoteID::Tap, c.justPlus);
    Add(counter, JudgeID::Just, NoteID::Tap, c.just);
    Add(counter, JudgeID::Near, NoteID::Tap, c.near);
    Add(counter, JudgeID::Miss, NoteID::Tap, c.miss);
    EXPECT_EQ(counter.Score(), c.score) << c.name;
    EXPECT_EQ(counter.IsFullCombo(), c.fullCombo) << c.name;
    EXPECT_EQ(counter.IsAllPerfect(), c.allPerfect) << c.name;
  }
}

TEST(JudgeCounter, NoteKindsCountTogether) {
  // 2 Just + 1 Near spread over the three kinds scores as on taps alone.
  JudgeCounter counter;
  counter.Initialize(HeaderOf(1, 1, 1));
  counter.Add(JudgeID::Just, NoteID::Slide);
  counter.Add(JudgeID::Just, NoteID::Flick);
  counter.Add(JudgeID::Near, NoteID::Tap);
  EXPECT_EQ(counter.Score(), 833333);
  // GetTotal has two forms: by grade it sums over the note kinds, by kind it sums over the grades.
  EXPECT_EQ(counter.GetTotal(JudgeID::Just), 2);
  EXPECT_EQ(counter.GetTotal(NoteID::Tap), 1);
  EXPECT_EQ(counter.GetTotal(NoteID::Slide), 1);
  EXPECT_EQ(counter.GetCount(JudgeID::Just, NoteID::Flick), 1);
  EXPECT_TRUE(counter.IsFullCombo());
  EXPECT_FALSE(counter.IsAllPerfect());
}

TEST(JudgeCounter, TheScoreFollowsThePerfectScoreOfTheSettings) {
  // With 4 notes each one is now worth 900 / 4 = 225.
  SO::ResultSO::Ins()->PerfectScore = 900;
  JudgeCounter counter;
  counter.Initialize(HeaderOf(4, 0, 0));
  Add(counter, JudgeID::Just, NoteID::Tap, 4);
  EXPECT_EQ(counter.Score(), 900);
  // Initializing again drops the four Just judgements, so the single Near below is scored alone.
  counter.Initialize(HeaderOf(4, 0, 0));
  Add(counter, JudgeID::Near, NoteID::Tap, 1);
  EXPECT_EQ(counter.Score(), 112) << "225 x 0.5, truncated";
  // Destroying the settings makes the next Ins() start from the defaults, so the 900 does not
  // reach later tests.
  engine::Object::DestroyImmediate(SO::ResultSO::Ins());
  EXPECT_EQ(SO::ResultSO::Ins()->PerfectScore, 1000000);
}

TEST(JudgeCounter, InitializeTakesTheChartsCountsAndClearsThePlays) {
  JudgeCounter counter;
  counter.Initialize(HeaderOf(5, 6, 7));
  Add(counter, JudgeID::Miss, NoteID::Flick, 3);
  // Three judgements that must be dropped: an invalid grade, an invalid kind, and grade 4, one
  // past the last of the four grades.
  counter.Add(JudgeID::Invalid, NoteID::Tap);
  counter.Add(JudgeID::Just, NoteID::Invalid);
  counter.Add(JudgeID(4), NoteID::Tap);
  EXPECT_EQ(counter.GetTotal(JudgeID::Miss), 3);
  EXPECT_EQ(counter.GetTotal(NoteID::Tap), 0) << "undefined grades and kinds count nowhere";
  EXPECT_EQ(counter.GetTotal(JudgeID::Just), 0);

  // A retry: the same header, every count back to 0.
  counter.Initialize(HeaderOf(5, 6, 7));
  EXPECT_EQ(counter.TotalJudgeCount, (std::vector<std::int32_t>{5, 6, 7}));
  // One entry for each grade, each with three kinds. The size is asserted first because the loop
  // below would pass on an empty list.
  ASSERT_EQ(counter.JudgeCounts.size(), 4u);
  for (const JudgeCounter::Counter& c : counter.JudgeCounts) EXPECT_EQ(c.JudgeCount, (std::vector<std::int32_t>{0, 0, 0}));
}

// The save layer holds the counter by its registered name and reads and
// writes it through its fields.
TEST(JudgeCounter, SerialisesUnderItsFieldNames) {
  JudgeCounter counter;
  counter.Initialize(HeaderOf(10, 2, 1));
  Add(counter, JudgeID::JustPlus, NoteID::Tap, 8);
  counter.Add(JudgeID::Near, NoteID::Slide);
  counter.Add(JudgeID::Miss, NoteID::Tap);

  nlohmann::json written;
  // The outer list is indexed by grade, in the order Miss, Near, Just, JustPlus, and each inner
  // list by kind, in the order Tap, Slide, Flick. Stored results depend on both orders: the 8
  // JustPlus taps land in the last entry's first place.
  engine::WriteFields(written, counter, counter.GetTypeInfo());
  EXPECT_EQ(written, engine::ParseJson(R"({
      "TotalJudgeCount": [10, 2, 1],
      "JudgeCounts": [{"JudgeCount": [1, 0, 0]}, {"JudgeCount": [0, 1, 0]},
                      {"JudgeCount": [0, 0, 0]}, {"JudgeCount": [8, 0, 0]}]})"));

  SO::RegisteredObject held("JudgeCounter");
  ASSERT_NE(held.As<JudgeCounter>(), nullptr);
  ReadJson(written, held, engine::SerializeContext::Default());
  const JudgeCounter& read = *held.As<JudgeCounter>();
  EXPECT_EQ(read.TotalJudgeCount, counter.TotalJudgeCount);
  EXPECT_EQ(read.Score(), counter.Score());
  EXPECT_EQ(read.GetCount(JudgeID::Near, NoteID::Slide), 1);

  // The judgement is added to the copy and the count read from the original, so a shared counter
  // would show 1 here.
  SO::RegisteredObject copy = held;
  copy.As<JudgeCounter>()->Add(JudgeID::Just, NoteID::Flick);
  EXPECT_EQ(held.As<JudgeCounter>()->GetTotal(JudgeID::Just), 0) << "copies are deep";
}

TEST(JudgeCounter, AShortOrEmptyStoredCounterReadsSafely) {
  engine::LogCapture log;
  JudgeCounter counter;
  // Only the taps total and the Miss taps are stored; the second grade has no list and the last
  // two grades are absent.
  engine::ReadFields(engine::ParseJson(R"({"TotalJudgeCount": [4], "JudgeCounts": [{"JudgeCount": [2]}, {}]})"),
                     counter, counter.GetTypeInfo(), engine::SerializeContext::Default());
  EXPECT_EQ(counter.GetTotal(JudgeID::Miss), 2);
  EXPECT_EQ(counter.GetTotal(JudgeID::JustPlus), 0) << "a missing grade counts 0";
  EXPECT_EQ(counter.GetCount(JudgeID::Miss, NoteID::Flick), 0) << "a missing kind counts 0";
  EXPECT_FALSE(counter.IsFullCombo());
  EXPECT_EQ(counter.Score(), 0);
  // The JustPlus entry was not in the stored data, so Add has to make room for it before it
  // counts.
  counter.Add(JudgeID::JustPlus, NoteID::Flick);
  EXPECT_EQ(counter.GetCount(JudgeID::JustPlus, NoteID::Flick), 1) << "a count can still be added";
}

}  // namespace
