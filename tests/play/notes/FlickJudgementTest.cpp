// Flick judgement by scripted fingers: a flick is completed by a touch that
// moves in its direction inside its lane while its window is open, and is
// judged at its time, never before it; a wrong direction, a movement too
// small or too early completes nothing, and the flick misses once BadLate
// has passed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "masterdata/settings/TouchSO.h"
#include "play/notes/FlickNotePlayer.h"
#include "tests/play/support/ChartText.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

using tw::test::ChartText;
using J = ID::JudgeID::Enum;

enum Dir { Left = 0, Up = 1, Right = 2, Down = 3 };
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kNoteSecond = 3.0f;  // grid 3072 after the 1 s lead-in

class FlickJudgementTest : public tw::test::NoteFieldTest {
 protected:
  void SetUp() override {
    NoteFieldTest::SetUp();
    // The code's threshold of 45 (pixels for the four-way direction, degrees for up).
    engine::Object::DestroyImmediate(SO::TouchSO::Ins());
    script = std::make_unique<engine::InputScript>();
  }
  void TearDown() override {
    script.reset();
    NoteFieldTest::TearDown();
  }
  // One flick at 3 s on the right wall; its hit area the whole screen, so
  // only direction and timing decide. The clock run to a second before it.
  void Prepare(int direction) {
    judged.clear();
    Load(ChartText().Flick(3072, 2, direction).Json(5.0f));
    for (const auto& flick : chart->FlickList) flick->WorldRect = {0, 0, 1280, 720};
    Start();
    RunTo(2.0f);
  }
  // A finger lands the frame before `second` and moves by `delta` in the frame at `second`.
  void FlickAt(float second, engine::Vector2 delta) {
    audio->syncedMs = (static_cast<double>(second) - 1.0) * 1000.0 - 2.0 * 1000.0 / 60.0;
    const engine::Vector2 from{600, 300};
    script->Down(0, from).Wait().Move(0, from + delta).Wait().Up(0, from + delta);
    Frame(2);
  }
  std::unique_ptr<engine::InputScript> script;
};

TEST_F(FlickJudgementTest, FingersInTheRightWrongAndNoDirection) {
  // gapMin/gapMax: the reported gap (a flick completed early is judged on the
  // first frame at or after its time, with that frame's small late gap).
  struct Case {
    const char* what;
    int direction;
    float at;  // the movement's gap to the note
    engine::Vector2 delta;
    J grade;
    float gapMin, gapMax;
  };
  const float late = 0.125f;
  const std::vector<Case> cases = {
      {"up, early", Up, -0.1f, {0, 100}, J::JustPlus, 0.0f, kFrame},
      {"up, at its time", Up, 0.0f, {0, 100}, J::JustPlus, 0.0f, 0.0f},
      {"up, late: gap 0", Up, 0.1f, {0, 100}, J::JustPlus, 0.0f, 0.0f},
      {"right", Right, -0.02f, {100, 0}, J::JustPlus, 0.0f, kFrame},
      {"left", Left, 0.05f, {-100, 10}, J::JustPlus, 0.0f, 0.0f},
      {"down", Down, 0.0f, {0, -100}, J::JustPlus, 0.0f, 0.0f},
      // Up leans 45 + threshold degrees to the right, under 45 to the left.
      {"up tilted right 56 degrees", Up, 0.0f, {150, 100}, J::JustPlus, 0.0f, 0.0f},
      {"up tilted left 48 degrees", Up, 0.0f, {-100, 90}, J::Miss, late, late + kFrame},
      {"up moved down", Up, 0.0f, {0, -100}, J::Miss, late, late + kFrame},
      {"right moved left", Right, 0.0f, {-100, 0}, J::Miss, late, late + kFrame},
      {"down moved up", Down, 0.0f, {0, 100}, J::Miss, late, late + kFrame},
      {"left moved too little", Left, 0.0f, {-40, 0}, J::Miss, late, late + kFrame},
      {"up moved under a pixel", Up, 0.0f, {0.5f, 0.5f}, J::Miss, late, late + kFrame},
      // The window opens at BadFast's second (-0.125).
      {"up just inside its window", Up, -0.123f, {0, 100}, J::JustPlus, 0.0f, kFrame},
      {"up just before its window", Up, -0.127f, {0, 100}, J::Miss, late, late + kFrame},
      {"not moved at all", Up, 0.0f, {0, 0}, J::Miss, late, late + kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(c.direction);
    FlickAt(kNoteSecond + c.at, c.delta);
    if (c.at < 0.0f) {
      EXPECT_TRUE(judged.empty()) << "never judged before its time";
    }
    RunTo(kNoteSecond + 0.3f);
    ASSERT_EQ(judged.size(), 1u) << "judged once";
    EXPECT_EQ(judged[0].kind, ID::NoteID::Flick);
    EXPECT_EQ(judged[0].grade, c.grade);
    EXPECT_GE(judged[0].gap, c.gapMin - 0.0005f);
    EXPECT_LE(judged[0].gap, c.gapMax + 0.0005f);
    EXPECT_EQ(Player().FlickPlayer->ActiveNoteCount(), 0) << "back in its pool";
  }
}

TEST_F(FlickJudgementTest, ACompletedFlickRemembersItsFingerAndPoint) {
  Prepare(Up);
  FlickAt(kNoteSecond - 0.05f, {0, 100});
  ASSERT_EQ(Player().FlickPlayer->ActiveNoteCount(), 1);
  const Score::Objects::FlickNote& flick = *Player().FlickPlayer->ActiveObjects()[0];
  EXPECT_EQ(flick.FlickTargetFingerID, 0);
  EXPECT_NEAR(flick.FlickCompleteTime, kNoteSecond - 0.05f, 0.0005f);
  EXPECT_EQ(flick.FlickCompletePos.z, 0.0f);
  EXPECT_TRUE(judged.empty());
}

}  // namespace
