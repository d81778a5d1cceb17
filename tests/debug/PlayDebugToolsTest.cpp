// The play debug tools in a play of the built content: auto play switched on
// by the menu, ending from the menu, timing pop-ups.
#include <gtest/gtest.h>

#include <vector>

#include "debug/overlay/DebugRoot.h"
#include "debug/play/JudgeTimingViewer.h"
#include "debug/play/PlayDebugMenu.h"
#include "debug/play/QualityMenu.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "engine/storage/Preferences.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "play/note/INoteBase.h"
#include "play/sequence/PlaySequence.h"
#include "tests/support/GameTest.h"

namespace {

using State = PlaySequence::eState;
using Flow = SequenceManager::eState;

// Runs a song of the built content through the real scene flow and operates the play debug tools
// by calling their handlers. OpenPlay is the way in: it makes the overlay, fills the scene
// resources, opens the play scene and returns once the play is running. From then on a listener
// adds each judgement to a list that is not emptied within a test, so a check on later judgements
// has to remember where it started.
class PlayDebugToolsTest : public tw::test::GameTest {
 protected:
  struct Judged {
    ID::JudgeID grade;
    // In seconds, negative when early and positive when late.
    float gap;
  };
  PlaySequence* OpenPlay() {
    // Called for its effect: the overlay has to exist before the scene opens, because it puts the
    // menu there.
    DebugScene::DebugRoot::Ins();
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse("u001");
    resources.DifficultID = ID::DifficultID::Enum::Normal;
    // The resources are shared between plays, so auto play is switched off each time and can only
    // come from the test itself.
    resources.IsAuto = false;
    if (!OpenScene(Flow::Play)) return nullptr;
    PlaySequence* sequence = PlaySequence::Ins();
    if (!sequence) return nullptr;
    // Subscribed before the wait for the Play state, so the first judgements are not missed.
    sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase*, ID::JudgeID grade, float gap) { judged.push_back({grade, gap}); });
    // Null stands for each way of failing, be it the scene, the sequence or this wait, so callers
    // assert on the result before using it.
    if (!StepUntil([&] { return sequence->State() == State::Play; }, 600)) return nullptr;
    return sequence;
  }
  std::vector<Judged> judged;
};

TEST_F(PlayDebugToolsTest, AutoPlaySwitchedOnMidPlayJudgesTheRestPerfect) {
  PlaySequence* sequence = OpenPlay();
  ASSERT_TRUE(sequence);
  PlayDebugMenu* menu = PlayDebugMenu::Ins();
  ASSERT_NE(menu, nullptr) << "the overlay puts the menu into the play scene";
  Step(240);
  EXPECT_TRUE(menu->PauseShown());
  EXPECT_TRUE(menu->PauseInteractive());
  EXPECT_FALSE(menu->ResumeShown());
  SaveScreenshot("debug-play-menu");
  menu->OnAuto();
  EXPECT_TRUE(sequence->IsAuto);
  EXPECT_EQ(menu->AutoState, 1);
  Step(2);
  // Notes judged before the switch, with no input given, may have any grade, so only those from
  // this index on must be perfect.
  const std::size_t from = judged.size();
  ASSERT_TRUE(StepUntil([&] { return sequence->IsDone(); }, 60 * 120));
  // Keeps the loop below from passing on an empty or very short range.
  ASSERT_GT(judged.size(), from + 5);
  for (std::size_t i = from; i < judged.size(); ++i) {
    EXPECT_EQ(judged[i].gap, 0.0f) << i;
    EXPECT_EQ(judged[i].grade, ID::JudgeID::JustPlus) << i;
  }
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::Result);
}

TEST_F(PlayDebugToolsTest, EndingFromTheMenuExitsWithTheChosenCode) {
  struct Case {
    void (PlayDebugMenu::*press)();
    PlaySequence::eExitCode code;
    Flow next;
  } cases[] = {{&PlayDebugMenu::OnBack, PlaySequence::eExitCode::SongSelect, Flow::SongSelect},
               {&PlayDebugMenu::OnResult, PlaySequence::eExitCode::Result, Flow::Result}};
  for (const Case& c : cases) {
    PlaySequence* sequence = OpenPlay();
    ASSERT_TRUE(sequence);
    Step(60);
    (PlayDebugMenu::Ins()->*c.press)();
    // One frame is enough for the play to be done; the change to the next scene takes longer and
    // is waited for below.
    Step();
    EXPECT_EQ(sequence->State(), State::Done);
    EXPECT_EQ(sequence->ExitCode, c.code);
    EXPECT_TRUE(StepUntil([&] { return SequenceManager::Ins()->State() == c.next; }, 600));
  }
}

TEST_F(PlayDebugToolsTest, PausingShowsTheResumeButtonAndAHiddenMenuOnlyWhilePaused) {
  // Set before the play opens, so the menu is hidden from its start.
  engine::Preferences::SetFloat("Debug/HidePlayMenu", 1);
  PlaySequence* sequence = OpenPlay();
  ASSERT_TRUE(sequence);
  PlayDebugMenu* menu = PlayDebugMenu::Ins();
  Step(30);
  EXPECT_FALSE(menu->IsDisplayed());
  menu->OnPause();
  Step(2);
  EXPECT_TRUE(menu->IsDisplayed()) << "shown while paused";
  EXPECT_FALSE(menu->PauseShown());
  EXPECT_TRUE(menu->ResumeShown());
}

TEST_F(PlayDebugToolsTest, TimingPopUpsShowTheOffsetOfTapsOnly) {
  PlaySequence* sequence = OpenPlay();
  ASSERT_TRUE(sequence);
  JudgeTimingViewer* viewer = JudgeTimingViewer::Ins();
  ASSERT_NE(viewer, nullptr);
  PlayDebugMenu::Ins()->JudgeToggle = true;
  // 0.01234 s is 12.34 ms, shown with one decimal as 12.3.
  viewer->Create({0, 0, 0}, 0.01234f);
  ASSERT_EQ(viewer->Items().size(), 1u);
  const auto& late = viewer->Items().back();
  EXPECT_EQ(late.Text, "12.3");
  // Which colour applies depends on the judge windows, so the test asks the same table and expects
  // the colour that goes with the answer.
  int limit = static_cast<int>(ID::JudgeLimitID::GetJudgeLimit(0.01234f, false));
  if (limit >= 2 && limit <= 5)
    EXPECT_FLOAT_EQ(late.Color.r, 0.8f) << "the late colour lightened within the just windows";
  else
    EXPECT_FLOAT_EQ(late.Color.b, 1);
  viewer->Create({0, 0, 0}, -0.02f);
  EXPECT_GT(viewer->Items().back().Color.r, 0.9f) << "early is the fast colour";
  viewer->OnJudge(nullptr, ID::JudgeID::Just, 0.01f);
  EXPECT_EQ(viewer->Items().size(), 2u) << "no note, no pop-up";
  // 100 frames are about 1.67 seconds, just past the life of a pop-up.
  Step(100);
  EXPECT_TRUE(viewer->Items().empty()) << "pop-ups live 1.5 seconds";
  // Auto play judges with gap 0: nothing is shown.
  sequence->IsAuto = true;
  Step(240);
  EXPECT_TRUE(viewer->Items().empty());
}

TEST_F(PlayDebugToolsTest, TheQualityMenuSetsTheLevelAndTheRecordInMemory) {
  auto* menu = engine::GameObject::Create("Quality")->AddComponent<QualityMenu>();
  // Levels count from 0, so the slider ends one below their number.
  EXPECT_EQ(menu->SliderMax, engine::QualitySettings::LevelCount() - 1);
  auto before = DataFiles();
  menu->SetQuality(0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  // The label is written downwards, with a line break after each letter including the last.
  EXPECT_EQ(menu->QualityValueLabel, "L\no\nw\n");
  EXPECT_EQ(UserData::Config()->Graphic.QualitySettings, 0);
  EXPECT_EQ(DataFiles(), before) << "not saved";
}

}  // namespace
