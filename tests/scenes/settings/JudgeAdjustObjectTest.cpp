// The tap log from the built content: a tap's grade, milliseconds and side
// as the three columns show them, the last 20 taps kept; touches on the lane
// fill it, the cancel button ends it.
#include "scenes/settings/JudgeAdjustObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"
#include "scenes/settings/JudgeAdjustLane.h"
#include "tests/scenes/settings/CalibrationTest.h"

namespace {

using Option::JudgeAdjustLane;
using Option::JudgeAdjustObject;
using AdjustState = JudgeAdjustObject::eState;

// Checks a tap log by feeding it signed distances in seconds, either straight through OnTap or by
// real touches on its lane, and reading back the sample list and the three text columns. The
// fixture takes the screen from the built content for each test, so no samples carry over between
// tests. Direct calls need no running lane, while the touch test must first wait for the intro to
// give way to Playing.
class JudgeAdjustObjectTest : public tw::test::CalibrationTest {
 protected:
  void SetUp() override {
    CalibrationTest::SetUp();
    StartContentSound();
    engine::GameObject* go = FromContent("UI/Option/JudgeAdjust");
    ASSERT_TRUE(go);
    screen = go->GetComponent<JudgeAdjustObject>();
    // A fatal failure here makes gtest skip the test body, which is why the tests use these
    // pointers unchecked.
    ASSERT_TRUE(screen && screen->Lane && screen->JudgeLogText && screen->DistLogText && screen->DistCategoryLogText);
  }
  // Newlines stand for rows: each tap ends its entry in every column with one, even where the
  // grade or side is blank.
  static size_t Lines(const engine::Text* text) {
    return static_cast<size_t>(std::count(text->GetText().begin(), text->GetText().end(), '\n'));
  }
  JudgeAdjustObject* screen = nullptr;
};

// Judge windows of the content: JustPlus within 33 ms, Just 50, Near 83, Miss 125.
TEST_F(JudgeAdjustObjectTest, EachTapShowsItsGradeMillisecondsAndSide) {
  struct Row {
    float distance;  // from the lane, s, positive when early
    const char* judge;
    const char* dist;
    const char* side;
  };
  // The shown sign is the reverse of the distance: 0.040 s early reads -40ms, 0.100 s late reads
  // +100ms. JustPlus and Just rows are bold in all three columns, Near and worse are plain.
  for (const Row& row : {
           Row{0.040f, "<b><color=#bbbb66>Just</color></b> \n", "<b><color=#6666ff>-40ms</color>\n</b>",
               "<b><color=#6666bb>Fast</color>\n</b>"},
           Row{-0.012f, "<b><color=#bbbb66>JustPlus</color></b> \n", "<b><color=#ff6666>+12ms</color>\n</b>",
               "<b><color=#bb6666>Late</color>\n</b>"},
           Row{0.0129f, "<b><color=#bbbb66>JustPlus</color></b> \n", "<b><color=#6666ff>-12ms</color>\n</b>",
               "<b><color=#6666bb>Fast</color>\n</b>"},  // truncated towards zero
           Row{0.070f, "<color=#66bb66>Near</color> \n", "<color=#6666ff>-70ms</color>\n", "<color=#6666bb>Fast</color>\n"},
           Row{-0.100f, "\n", "<color=#ff6666>+100ms</color>\n", "<color=#bb6666>Late</color>\n"},  // Miss
           Row{-0.200f, "\n", "<color=#ff6666>+200ms</color>\n", "<color=#bb6666>Late</color>\n"},  // beyond the windows
           Row{0.0f, "<b><color=#bbbb66>JustPlus</color></b> \n", "<b>0ms\n</b>", "<b>\n</b>"},
       }) {
    SCOPED_TRACE(row.distance);
    // The columns are compared whole, so samples of the previous row must be gone before the tap.
    screen->SampleList.clear();
    screen->OnTap(row.distance);
    EXPECT_EQ(screen->JudgeLogText->GetText(), row.judge);
    EXPECT_EQ(screen->DistLogText->GetText(), row.dist);
    EXPECT_EQ(screen->DistCategoryLogText->GetText(), row.side);
  }
}

TEST_F(JudgeAdjustObjectTest, TheLogKeepsTheLastTwentyTapsOldestFirst) {
  // Taps 1 to 21 ms late, one more than the log holds, so each sample's value tells which tap it
  // was.
  for (int i = 1; i <= 21; ++i) screen->OnTap(-i / 1000.0f);
  ASSERT_EQ(screen->SampleList.size(), 20u);
  EXPECT_EQ(screen->SampleList.front(), 2) << "the first tap went";
  EXPECT_EQ(screen->SampleList.back(), 21);
  for (const engine::Text* text : {screen->JudgeLogText.Get(), screen->DistLogText.Get(), screen->DistCategoryLogText.Get()})
    EXPECT_EQ(Lines(text), 20u);
  // Searching backwards from position 0 can match only at the start, so this tests that the text
  // begins with the 2 ms row.
  EXPECT_EQ(screen->DistLogText->GetText().rfind("<b><color=#ff6666>+2ms</color>\n</b>", 0), 0u);
}

TEST_F(JudgeAdjustObjectTest, TouchesOnTheLaneFillTheLogAndCancelEndsIt) {
  JudgeAdjustLane* lane = screen->Lane.Get();
  EXPECT_EQ(screen->State(), AdjustState::Intro);
  ASSERT_TRUE(StepUntil([&] { return screen->State() == AdjustState::Playing; }, 80));
  EXPECT_EQ(lane->State(), JudgeAdjustLane::eState::Playing);
  for (int i = 0; i < 6; ++i) {
    input->Down(0, Centre(lane)).Wait().Up(0, Centre(lane));
    Step(17);
  }
  EXPECT_EQ(screen->SampleList.size(), 6u);
  EXPECT_EQ(Lines(screen->DistLogText.Get()), 6u);
  Screenshot("JudgeAdjust_Phone");
  Tap(screen->CancelButton.Get());
  EXPECT_EQ(screen->State(), AdjustState::Done);
  // Cancelling the screen must also stop its lane and leave no line rented from the pool.
  EXPECT_EQ(lane->State(), JudgeAdjustLane::eState::Idle);
  EXPECT_TRUE(lane->LinePool.RentObjects().empty());
}

}  // namespace
