// Slide judgement by scripted fingers: a slide taken up by a new touch on its
// head and held judges every judge point as a hit at its time; without a
// finger for longer than BadLate's second it fails, and its points are then
// judged as misses (gap 999.9) once each is BadLate late; touched again it is
// held again. The hold loop and the end sound follow the held slides.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "flow/audio/SoundManager.h"
#include "play/notes/SlideNotePlayer.h"
#include "tests/play/support/ChartText.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

using tw::test::ChartText;
using J = ID::JudgeID::Enum;
using SlideState = Score::Objects::SlideNote::eState;

constexpr float kSlideFrame = 1.0f / 60.0f;
constexpr float kLate = 0.125f;  // BadLate's second in the demo windows
// Without a lane camera every slide's head lies at the screen's origin.
const engine::Vector2 kOn{0, 0};
const engine::Vector2 kOff{500, 500};

// The sounds the slides ask for, in order.
class RecordingSlideSounds : public ISlideSoundPlayer {
 public:
  explicit RecordingSlideSounds(std::vector<std::string>& log) : log_(log) {}
  void Initialize() override {}
  void Play() override {
    log_.push_back("hold");
    holding_ = true;
  }
  void End(bool isHoldStop) override {
    log_.push_back(isHoldStop ? "end, hold stops" : "end");
    if (isHoldStop) holding_ = false;
  }
  void Stop() override {
    log_.push_back("stop");
    holding_ = false;
  }
  bool IsHoldPlaying() override { return holding_; }

 private:
  std::vector<std::string>& log_;
  bool holding_ = false;
};

class SlideJudgementTest : public tw::test::NoteFieldTest {
 protected:
  struct Action {
    float second;
    enum Kind { Down, Up, Move } kind;
    engine::Vector2 at;
  };
  struct Point {
    J grade;
    bool isHit;  // gap 0 (held) or 999.9 (not)
  };

  void SetUp() override {
    NoteFieldTest::SetUp();
    script = std::make_unique<engine::InputScript>();
    SoundManager::Ins()->SlideSoundPlayer = std::make_unique<RecordingSlideSounds>(sounds);
    sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase*, ID::JudgeID, float) { judgedAt.push_back(Player().Second); });
  }
  void TearDown() override {
    script.reset();
    NoteFieldTest::TearDown();
  }

  // The chart loaded and started, the clock before the first slide's window.
  void Prepare(const ChartText& text) {
    judged.clear();
    judgedAt.clear();
    sounds.clear();
    Load(text.Json(6.0f));
    Start();
    RunTo(2.5f);
  }
  // The actions played at their seconds, then the clock run to `until`;
  // every slide state seen once the first slide has been taken up.
  void Play(const std::vector<Action>& actions, float until) {
    for (const Action& a : actions) {
      Track(a.second - kSlideFrame);
      if (a.kind == Action::Down) script->Down(0, a.at);
      if (a.kind == Action::Up) script->Up(0, a.at);
      if (a.kind == Action::Move) script->Move(0, a.at);
    }
    Track(until);
  }
  void Track(float second) {
    while (Player().Second < second) {
      Frame();
      for (Score::Objects::SlideNote* slide : Player().SlidePlayer->ActiveObjects()) states.push_back(slide->State());
    }
  }
  bool EverFailedAfterHeld() const {
    bool held = false;
    for (SlideState s : states) {
      held = held || s == SlideState::Success;
      if (held && s == SlideState::Failed) return true;
    }
    return false;
  }

  std::unique_ptr<engine::InputScript> script;
  std::vector<std::string> sounds;
  std::vector<float> judgedAt;
  std::vector<SlideState> states;
};

// One slide from 3 s to 4 s with a judge point every quarter second.
ChartText OneSlide(int firstKind = 0) {
  return ChartText().SlideThrough(3072, {{0, 324, 1, firstKind}, {1536, 324, 1, 1}}, {0, 384, 768, 1152, 1536});
}

TEST_F(SlideJudgementTest, FingersHeldLiftedAndNeverThere) {
  using A = Action;
  const Point hit{J::JustPlus, true}, miss{J::Miss, false};
  struct Case {
    const char* what;
    int firstKind;  // 0: a tap head; 1: a joint, a flow-tap slide
    std::vector<Action> actions;
    std::vector<Point> points;
    std::vector<std::string> sounds;
    bool failsAfterHeld;
  };
  const std::vector<Case> cases = {
      {"held throughout", 0, {{2.95f, A::Down, kOn}, {4.2f, A::Up, kOn}}, {hit, hit, hit, hit, hit},
       {"hold", "end, hold stops"}, false},
      {"lifted for less than BadLate's second", 0,
       {{2.95f, A::Down, kOn}, {3.3f, A::Up, kOn}, {3.4f, A::Down, kOn}, {4.2f, A::Up, kOn}},
       {hit, hit, hit, hit, hit}, {"hold", "end, hold stops"}, false},
      // Longer than BadLate's second: it fails, and is held again before its next point.
      {"lifted for 0.17 s", 0,
       {{2.95f, A::Down, kOn}, {3.3f, A::Up, kOn}, {3.47f, A::Down, kOn}, {4.2f, A::Up, kOn}},
       {hit, hit, hit, hit, hit}, {"hold", "stop", "hold", "end, hold stops"}, true},
      {"lifted for good", 0, {{2.95f, A::Down, kOn}, {3.3f, A::Up, kOn}}, {hit, hit, miss, miss, miss},
       {"hold", "stop"}, true},
      {"slid off the band", 0, {{2.95f, A::Down, kOn}, {3.3f, A::Move, kOff}, {4.2f, A::Up, kOff}},
       {hit, hit, miss, miss, miss}, {"hold", "stop"}, true},
      {"lifted, then back", 0, {{2.95f, A::Down, kOn}, {3.3f, A::Up, kOn}, {3.7f, A::Down, kOn}, {4.2f, A::Up, kOn}},
       {hit, hit, miss, hit, hit}, {"hold", "stop", "hold", "end, hold stops"}, true},
      {"never touched", 0, {}, {miss, miss, miss, miss, miss}, {}, false},
      {"touched off its head", 0, {{2.95f, A::Down, kOff}, {4.2f, A::Up, kOff}}, {miss, miss, miss, miss, miss}, {},
       false},
      // Taken up only by a new touch until its first point is judged; then by any finger.
      {"a finger down before it", 0, {{2.6f, A::Down, kOn}, {4.2f, A::Up, kOn}}, {miss, hit, hit, hit, hit},
       {"hold", "end, hold stops"}, false},
      {"a finger down before a flow-tap slide", 1, {{2.6f, A::Down, kOn}, {4.2f, A::Up, kOn}},
       {hit, hit, hit, hit, hit}, {"hold", "end, hold stops"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    states.clear();
    Prepare(OneSlide(c.firstKind));
    Play(c.actions, 4.5f);
    ASSERT_EQ(judged.size(), c.points.size()) << "every judge point once";
    for (size_t i = 0; i < c.points.size(); ++i) {
      SCOPED_TRACE("judge point " + std::to_string(i));
      const float at = 3.0f + 0.25f * static_cast<float>(i);
      EXPECT_EQ(judged[i].kind, ID::NoteID::Slide);
      EXPECT_EQ(judged[i].grade, c.points[i].grade);
      if (c.points[i].isHit) {
        EXPECT_EQ(judged[i].gap, 0.0f);
        EXPECT_GE(judgedAt[i], at - 0.0005f) << "at its time";
        EXPECT_LT(judgedAt[i], at + kSlideFrame + 0.0005f);
      } else {
        EXPECT_FLOAT_EQ(judged[i].gap, 999.9f);
        EXPECT_GT(judgedAt[i], at + kLate) << "once BadLate late";
        EXPECT_LT(judgedAt[i], at + kLate + kSlideFrame + 0.0005f);
      }
    }
    EXPECT_EQ(sounds, c.sounds);
    EXPECT_EQ(EverFailedAfterHeld(), c.failsAfterHeld);
    EXPECT_EQ(Player().SlidePlayer->ActiveNoteCount(), 0) << "back in its pool";
    EXPECT_EQ(Player().SlidePlayer->VertexPool.RentCount(), 0) << "and its markers in theirs";
  }
}

TEST_F(SlideJudgementTest, TwoHeldSlidesPlayOneEndCueAndTheLoopStopsWithTheLastOne) {
  // Both heads at one spot, one finger on them; the first ends at 3.5 s, the second at 4 s.
  ChartText text;
  text.SlideThrough(3072, {{0, 324, 1, 0}, {768, 324, 1, 1}}, {0, 768})
      .SlideThrough(3072, {{0, 324, 1, 0}, {1536, 324, 1, 1}}, {0, 1536});
  Prepare(text);
  Play({{2.95f, Action::Down, kOn}, {4.2f, Action::Up, kOn}}, 4.5f);
  ASSERT_EQ(judged.size(), 4u);
  for (const auto& j : judged) EXPECT_EQ(j.grade, J::JustPlus);
  EXPECT_EQ(sounds, (std::vector<std::string>{"hold", "hold", "end", "end, hold stops"}))
      << "the loop goes on while the other slide is held";

  // Two slides ending in the same frame: one end cue.
  text = ChartText();
  text.SlideThrough(3072, {{0, 324, 1, 0}, {1536, 324, 1, 1}}, {0, 1536})
      .SlideThrough(3072, {{0, 0, 1, 0}, {1536, 0, 1, 1}}, {0, 1536});
  Prepare(text);
  Play({{2.95f, Action::Down, kOn}, {4.2f, Action::Up, kOn}}, 4.5f);
  EXPECT_EQ(judged.size(), 4u);
  EXPECT_EQ(sounds, (std::vector<std::string>{"hold", "hold", "end, hold stops"}));
}

TEST_F(SlideJudgementTest, AHeadThatLeavesItsFirstSegmentUntouchedFailsAtOnce) {
  // The first segment is shorter than the mirrored early window (0.1 s < 0.125 s).
  Prepare(ChartText().SlideThrough(3072, {{0, 324, 1, 0}, {154, 0, 1, 1}, {1536, 0, 1, 1}}, {0, 1536}));
  Track(3.09f);
  ASSERT_EQ(Player().SlidePlayer->ActiveNoteCount(), 1);
  const Score::Objects::SlideNote& slide = *Player().SlidePlayer->ActiveObjects()[0];
  EXPECT_EQ(slide.State(), SlideState::Flow);
  Track(3.11f);
  EXPECT_EQ(slide.State(), SlideState::Failed) << "its head has moved on to the second segment";
  Track(4.5f);
  ASSERT_EQ(judged.size(), 2u);
  for (const auto& j : judged) EXPECT_FLOAT_EQ(j.gap, 999.9f);
}

TEST_F(SlideJudgementTest, VerticesAtOneTimeLeaveNoNaNAndNoPointJudgedTwice) {
  // A sideways jump: two vertices at one grid, the head passes both at once.
  ChartText text;
  text.SlideThrough(3072, {{0, 0, 1, 0}, {768, 0, 1, 1}, {768, 648, 1, 0}, {1536, 648, 1, 1}}, {0, 384, 768, 1152, 1536});
  Prepare(text);
  Track(2.95f - kSlideFrame);
  script->Down(0, kOn);
  int checked = 0;
  while (Player().Second < 4.5f) {
    Frame();
    for (Score::Objects::SlideNote* slide : Player().SlidePlayer->ActiveObjects()) {
      for (const engine::Vector3& v : slide->Mesh().Vertices())
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << Player().Second;
      ASSERT_TRUE(std::isfinite(slide->Mesh().ActivePosition()));
      ++checked;
    }
  }
  EXPECT_GT(checked, 60);
  ASSERT_EQ(judged.size(), 5u);
  for (const auto& j : judged) EXPECT_EQ(j.grade, J::JustPlus);
  script->Up(0, kOn);
  Frame();
}

}  // namespace
