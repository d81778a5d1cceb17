// The demo charts' own check: auto play of every demo chart judges every
// judgement of its header once, all of them perfect with gap 0.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/play/support/DemoContent.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

class DemoChartsAutoPlay : public tw::test::NoteFieldTest {};

TEST_F(DemoChartsAutoPlay, EveryDemoChartIsAllPerfectInAutoPlay) {
  // Twelve charts run through one fixture, so whatever a chart leaves behind has to be cleared
  // before the next.
  for (const char* song : {"u001", "u002", "u003"}) {
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
      const std::string file = std::string("Songs/") + song + "/Score_" + std::to_string(difficulty) + ".json";
      SCOPED_TRACE(file);
      const std::string text = tw::test::ReadContent(file);
      // Stops the whole test, since an unread chart has nothing to judge.
      ASSERT_FALSE(text.empty());
      judged.clear();
      Load(text, 120000);
      sequence->IsAuto = true;
      Start();
      // Half a second past the last judgement leaves time for the final notes to leave the field.
      RunTo(chart->LastJudgeSecond + 0.5f);
      std::map<int, int> byKind;
      int imperfect = 0;
      for (const auto& j : judged) {
        ++byKind[j.kind.IntValue()];
        // The gap is compared exactly: auto play has to report 0 itself, not something close.
        if (j.grade != ID::JudgeID::JustPlus || j.gap != 0.0f) ++imperfect;
      }
      EXPECT_EQ(imperfect, 0);
      // The header's counts are indexed by the kind's integer value. A kind never judged reads as
      // 0 from the map.
      for (ID::NoteID kind : {ID::NoteID::Tap, ID::NoteID::Slide, ID::NoteID::Flick})
        EXPECT_EQ(byKind[kind.IntValue()], (*chart->Header.JudgeCount)[static_cast<size_t>(kind.IntValue())])
            << kind.EnumName();
      EXPECT_TRUE(score->Counter.IsAllPerfect());
      EXPECT_TRUE(Player().IsLastJudgeAllowed()) << "nothing left on the field";
      sequence->IsAuto = false;
    }
  }
}

}  // namespace
