// Combo, highest combo and the judge counts from the judgement event: only a
// Miss breaks the combo; a new start counts from nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "play/sequence/PlayScore.h"
#include "tests/support/TestRuntime.h"

namespace {

using J = ID::JudgeID;
using N = ID::NoteID;

// Drives one score component with judgements and reads its state back. SetUp gives each test a
// component that is already initialized; the test then sends judgements through OnJudge and checks
// the combo, the highest combo and the counter that the calls leave behind.
class PlayScoreTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    score = engine::GameObject::Create("PlayScore")->AddComponent<PlayScore>();
    score->Initialize();
  }
  PlayScore* score = nullptr;
};

TEST_F(PlayScoreTest, OnlyAMissBreaksTheComboAndTheHighestRunIsKept) {
  struct Step {
    N kind;
    J grade;
    int combo, maxCombo;
  };
  // Near extends a combo just as Just does. The first run ends at 3 with the Miss, the lone Just
  // after it is cut by a slide's Miss, and the last run passes 1, 2 and 3 without moving the
  // highest, which rises only when the combo reaches 4.
  const std::vector<Step> steps = {
      {N::Tap, J::JustPlus, 1, 1}, {N::Slide, J::Just, 2, 2},   {N::Flick, J::Near, 3, 3},
      {N::Tap, J::Miss, 0, 3},     {N::Tap, J::Just, 1, 3},     {N::Slide, J::Miss, 0, 3},
      {N::Flick, J::Near, 1, 3},   {N::Tap, J::JustPlus, 2, 3}, {N::Tap, J::Just, 3, 3},
      {N::Tap, J::Just, 4, 4},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    score->OnJudge(steps[i].kind, steps[i].grade, 0.01f);
    EXPECT_EQ(score->Combo, steps[i].combo);
    EXPECT_EQ(score->MaxCombo, steps[i].maxCombo);
  }
  // Counts are kept per grade and note kind. The total of 4 Justs is three taps and the slide of
  // the second step.
  EXPECT_EQ(score->Counter.GetCount(J::Miss, N::Tap), 1);
  EXPECT_EQ(score->Counter.GetCount(J::Miss, N::Slide), 1);
  EXPECT_EQ(score->Counter.GetCount(J::Near, N::Flick), 2);
  EXPECT_EQ(score->Counter.GetCount(J::Just, N::Tap), 3);
  EXPECT_EQ(score->Counter.GetCount(J::JustPlus, N::Tap), 2);
  EXPECT_EQ(score->Counter.GetTotal(J::Just), 4);

  score->Initialize();
  EXPECT_EQ(score->Combo, 0);
  EXPECT_EQ(score->MaxCombo, 0);
  for (J grade : {J::Miss, J::Near, J::Just, J::JustPlus}) EXPECT_EQ(score->Counter.GetTotal(grade), 0);
}

}  // namespace
