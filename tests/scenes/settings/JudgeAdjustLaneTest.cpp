// The tapping lane on the calibration cue: taps at known sample times over
// the loop boundary of a one-measure cue against the audio layer's synced
// time; on the built content's cue, one event a frame, the touch area, the
// beat lines, Idle and PostPlay.
#include "scenes/settings/JudgeAdjustLane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "save/config/ConfigData.h"
#include "tests/scenes/settings/CalibrationTest.h"

namespace {

using Option::JudgeAdjustLane;
using JudgeState = JudgeAdjustLane::eState;

class JudgeAdjustLaneTest : public tw::test::CalibrationTest {
 protected:
  struct TapEvent {
    float distance;
    int loops;
    double synced;  // the audio layer's time of the frame (ms)
  };
  void Listen(JudgeAdjustLane* lane) {
    lane->OnTap += [this, lane](float d) {
      taps.push_back({d, lane->Player.LoopCount, lane->Player.PlayBack.GetTimeSyncedWithAudio()});
    };
  }
  // A finger down on the lane in the next frame, up in the one after.
  void TapLane(JudgeAdjustLane* lane, int finger = 0) {
    input->Down(finger, Centre(lane)).Wait().Up(finger, Centre(lane));
  }
  std::vector<TapEvent> taps;
};

// The null device plays 800 samples a frame from the frame the lane starts
// the cue: at frame n the synced time is n × 16.667 ms. The one-measure
// cue's loop is 101947 samples (2123.896 ms), one beat q = 530.973 ms. A
// tap's distance is q − t or −t for t = (lane time mod q) − 220 ms.
TEST_F(JudgeAdjustLaneTest, TapsAtKnownSampleTimesOverTheLoopBoundary) {
  StartLevelSound();
  JudgeAdjustLane* lane = MakeTappingLane();
  Listen(lane);
  lane->GoNext(JudgeState::Playing);
  struct Row {
    int frame;
    int offsetMs;     // the offset in force
    int loops;        // loops counted on the cue
    double secondMs;  // the clock's time in the cue
    double distanceMs;
  };
  const std::vector<Row> rows = {
      {30, 0, 0, 500.000, 250.973},     // 31 ms before the first beat's mark
      {126, 0, 0, 2100.000, 243.894},   // just before the loop ends
      {128, 0, 1, 9.438, 210.563},      // just after: the lane time runs on
      {133, -100, 1, 92.771, 227.229},  // the offset is read at the tap
      {141, 0, 1, 226.104, -6.104},     // 6 ms late on the fifth beat
  };
  size_t next = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    if (next < rows.size() && rows[next].frame == frame) {
      UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = rows[next].offsetMs;
      TapLane(lane);
    }
    Step();
    if (next < rows.size() && rows[next].frame == frame) {
      const Row& row = rows[next++];
      SCOPED_TRACE("frame " + std::to_string(frame));
      ASSERT_EQ(taps.size(), 1u);
      EXPECT_NEAR(taps[0].synced, frame * 1000.0 / 60.0, 1e-6) << "the audio layer's time";
      EXPECT_EQ(taps[0].loops, row.loops);
      EXPECT_NEAR(lane->Player.Second * 1000.0, row.secondMs, 0.01);
      EXPECT_NEAR(taps[0].distance * 1000.0, row.distanceMs, 0.02);
      taps.clear();
    }
  }
  EXPECT_TRUE(taps.empty()) << "no tap without a touch";
}

TEST_F(JudgeAdjustLaneTest, TheDistanceIsToTheNearestBeatAndHalfABeatCountsAsLate) {
  const float q = 60.0f / 113.0f;
  const float a = -0.22f;
  struct Row {
    float laneSecond;
    float expected;
  };
  for (const Row& row : {Row{0.22f, 0.0f},              // on the beat
                         Row{0.25f, -0.03f},            // 30 ms late
                         Row{0.19f, 0.03f},             // 30 ms early
                         Row{0.22f + q / 2, -q / 2},    // half a beat: late
                         Row{3 * q + 0.1f, 0.12f},      // later beats alike
                         Row{-0.1f, -(q - 0.1f - 0.22f)},  // before time 0: to the nearest beat
                         Row{-0.3f, -(q - 0.3f - 0.22f)}}) {
    const float d = JudgeAdjustLane::TapDistance(row.laneSecond, q, a);
    EXPECT_NEAR(d, row.expected, 1e-5f) << row.laneSecond;
    EXPECT_LE(std::abs(d), q / 2 + 1e-6f) << row.laneSecond;
  }
}

TEST_F(JudgeAdjustLaneTest, OneTapEventAFrameFromInsideTheTouchAreaOrTheKeys) {
  StartContentSound();
  JudgeAdjustLane* lane = MakeTappingLane();
  Listen(lane);
  lane->GoNext(JudgeState::Playing);
  Step(5);
  const engine::Vector2 c = Centre(lane);
  // The lane is 1200 x 300 canvas units: 800 x 200 pixels on the 1280 x 720 screen.
  struct Row {
    const char* what;
    std::function<void()> input;
    size_t events;
  };
  const std::vector<Row> rows = {
      {"two fingers landing together", [&] { input->Down(0, c).Down(1, {c.x + 300, c.y}); }, 1},
      {"inside the drawn edge", [&] { input->Down(0, {c.x + 390, c.y + 90}); }, 1},
      {"just outside the drawn edge", [&] { input->Down(0, {c.x + 410, c.y}); }, 0},
      {"above the lane", [&] { input->Down(0, {c.x, c.y + 110}); }, 0},
      {"the mouse button", [&] { input->MouseMove(c).MouseButton(0, true); }, 1},
      {"the space key", [&] { input->Key(engine::KeyCode::Space, true); }, 1},
      {"the return key", [&] { input->Key(engine::KeyCode::Return, true); }, 1},
  };
  for (const Row& row : rows) {
    taps.clear();
    row.input();
    Step();
    EXPECT_EQ(taps.size(), row.events) << row.what;
    // Everything let go again before the next row.
    input->Up(0, c).Up(1, c).MouseButton(0, false).Key(engine::KeyCode::Space, false).Key(engine::KeyCode::Return, false);
    Step(2);
  }
}

TEST_F(JudgeAdjustLaneTest, LinesComeFromTwoMeasuresBeforeZeroEveryFourthFullAndIdleTakesThemAway) {
  StartContentSound();
  JudgeAdjustLane* lane = MakeTappingLane();
  const float q = 60.0f / 113.0f;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    lane->GoNext(JudgeState::Playing);
    Step();
    const auto& lines = lane->LinePool.RentObjects();
    ASSERT_FALSE(lines.empty());
    // Four seconds ahead of the current beat: from -8 beats to 7 beats.
    EXPECT_EQ(lines.size(), 16u);
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i]->TargetSecond, -8 * q + static_cast<float>(i) * q, 1e-4f) << i;
      EXPECT_FLOAT_EQ(lines[i]->TargetGraphic->GetColor().a, i % 4 == 0 ? 1.0f : 0.3f) << i;
    }
    // A line crosses x = 0 at its beat, larger near it.
    Step(60);
    const float t = lane->Player.TotalSecond();
    for (const auto& line : lines) {
      const float delta = line->TargetSecond - t;
      EXPECT_NEAR(line->RectTransform->LocalPosition().x, -delta * lane->Speed, 1e-3f);
      EXPECT_FLOAT_EQ(line->RectTransform->LocalScale().x, std::abs(delta) < 0.05f ? 1.5f : 1.0f);
    }
    // Lines past the lane's width have gone back to the pool.
    for (const auto& line : lines) EXPECT_LE(line->RectTransform->LocalPosition().x, lane->LaneWidth());
    lane->GoNext(JudgeState::Idle);
    EXPECT_TRUE(lane->LinePool.RentObjects().empty());
    for (engine::Transform* child : lane->LineOriginal->transform()->Parent()->Children())
      EXPECT_FALSE(child->gameObject()->ActiveSelf()) << "no line stays visible";
  }
}

TEST_F(JudgeAdjustLaneTest, PostPlayFreezesTheLinesAndJudgesNoTap) {
  StartContentSound();
  JudgeAdjustLane* lane = MakeTappingLane();
  Listen(lane);
  lane->GoNext(JudgeState::Playing);
  Step(30);
  lane->GoNext(JudgeState::PostPlay);
  std::vector<float> before;
  for (const auto& line : lane->LinePool.RentObjects()) before.push_back(line->RectTransform->LocalPosition().x);
  TapLane(lane);
  Step(10);
  EXPECT_TRUE(taps.empty());
  ASSERT_EQ(lane->LinePool.RentObjects().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_FLOAT_EQ(lane->LinePool.RentObjects()[i]->RectTransform->LocalPosition().x, before[i]);
}

TEST_F(JudgeAdjustLaneTest, TurningTheLaneOffStopsTheMusicAndOnAgainStartsIdle) {
  StartContentSound();
  JudgeAdjustLane* lane = MakeTappingLane();
  lane->GoNext(JudgeState::Playing);
  Step(10);
  ASSERT_EQ(lane->Player.PlayBack.GetStatus(), engine::PlaybackStatus::Playing);
  lane->gameObject()->SetActive(false);
  Step(2);
  EXPECT_EQ(lane->Player.PlayBack.GetStatus(), engine::PlaybackStatus::Stop);
  lane->gameObject()->SetActive(true);
  EXPECT_EQ(lane->State(), JudgeState::Idle);
  EXPECT_TRUE(lane->LinePool.RentObjects().empty());
}

}  // namespace
