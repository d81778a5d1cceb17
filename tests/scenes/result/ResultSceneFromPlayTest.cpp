// The result scene as the game reaches it: a real auto play over the built
// content, handed on by the scene flow, shown, and left by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/TpBonusID.h"
#include "play/gauge/PlayGauge.h"
#include "play/sequence/PlaySequence.h"
#include "catalogue/characters/ActorLevelRules.h"
#include "catalogue/characters/ExpTable.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/result/ActorInfoLine.h"
#include "scenes/result/ActorInfoObject.h"
#include "scenes/result/ResultInfoObject.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/result/SongInfoObject.h"
#include "scenes/result/TPInfoLine.h"
#include "scenes/result/TPInfoObject.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using ResultScene::ResultSequence;
using State = ResultScene::ResultSequence::eState;
using Exit = ResultScene::ResultSequence::eExitCode;

std::string TextOf(const engine::Ptr<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

// The helpers hand back null or false on a timeout, because gtest's ASSERT macros work only in
// functions returning void. Each caller therefore has to assert the returned value before using
// it.
class ResultSceneFromPlay : public tw::test::GameTest {
 protected:
  // Song select's choice, an auto play through the flow to its end, and the
  // result scene the flow opens after it, up to its buttons.
  ResultSequence* PlayToResult(const char* song, ID::DifficultID::Enum difficulty) {
    // The chart and the auto flag have to be in SceneResources before OpenScene, since the play
    // takes its choice from there.
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = true;
    if (!OpenScene(Flow::Play)) return nullptr;
    // Sixty steps make one second here, so 60 * 120 allows two minutes for the whole song. The
    // flow's state alone is not enough to go on: the load must also be over and the ResultSequence
    // must exist, as it is dereferenced next.
    if (!StepUntil([] { return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() &&
                               ResultSequence::Ins(); },
                   60 * 120))
      return nullptr;
    ResultSequence* sequence = ResultSequence::Ins();
    // Nothing here closes a level-up dialog, and the sequence stays in Display while one is open.
    // This helper therefore suits only plays that raise no level; with a rise it would time out
    // after 20 seconds and return null. Tests with a rise drive the scene themselves.
    if (!StepUntil([&] { return sequence->State() == State::DispIdle; }, 60 * 20)) return nullptr;
    Step(30);  // the buttons' fade
    return sequence;
  }

  // The flow has left the result for the scene and its loading has finished
  // (or, for a scene still without content, has been asked for).
  bool LeavesFor(Flow next) {
    // Success includes the ResultSequence being gone, so callers read its State and ExitCode
    // before calling this and leave their raw pointer alone afterwards. It does not wait for the
    // next scene's loading; a test that opens another scene afterwards waits for LoadingManager as
    // well.
    return StepUntil([&] { return SequenceManager::Ins()->State() == next && !ResultSequence::Ins(); }, 600);
  }
};

TEST_F(ResultSceneFromPlay, AFinishedAutoPlayShowsItsResultAndOkLeadsToSongSelect) {
  UserDatas::ActorData& actor = *UserData::Actor();
  // Copied before the play, because the play adds its gain to this same status. TotalExp is used
  // and not Exp, since Exp starts over from the remainder when a level is gained.
  const float mainTotalBefore = actor.MainStatus()->TotalExp;
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  // The shared_ptr is kept for the whole test because result below refers into the object it
  // holds.
  std::shared_ptr<ResultScene::SceneResultInfo> info = ResultSequence::Info();
  ASSERT_TRUE(info && info->LastResult) << "the play handed its result over";
  const UserDatas::ScoreResult& result = *info->LastResult;
  EXPECT_EQ(result.StatusID, ID::PlayStateID::Perfect) << "auto play hits every note";

  // Score panel: this play's score and counts.
  const auto* panel = engine::FindObjectOfType<ResultScene::ResultInfoObject>();
  ASSERT_TRUE(panel);
  // The expected string comes from the panel's own formatter, so this checks that the right value
  // arrived; the length check after it fixes the seven digits independently.
  EXPECT_EQ(TextOf(panel->ScoreText), ResultScene::ResultInfoObject::ScoreString(result.Score));
  EXPECT_EQ(TextOf(panel->ScoreText).size(), 7u);
  EXPECT_EQ(TextOf(panel->HighScoreText), ResultScene::ResultInfoObject::PaddedNumber(result.Score))
      << "the first play is the best";
  EXPECT_FALSE(panel->NewRecordLabel->ActiveSelf()) << "nothing saved before: a difference of 0";
  // A difference of 0 takes the plus sign; the hand-made result further down, at -1234, takes the
  // minus.
  EXPECT_EQ(TextOf(panel->HighScoreDifferenceUnit), "+");
  const int notes = result.JudgeCount.TotalJudgeCount[0] + result.JudgeCount.TotalJudgeCount[1] +
                    result.JudgeCount.TotalJudgeCount[2];
  // With no notes at all the count and combo checks below would agree at 0 and prove nothing.
  ASSERT_GT(notes, 0);
  EXPECT_EQ(TextOf(panel->JudgeCountText[0]), std::to_string(notes)) << "every note Just or JustPlus";
  EXPECT_EQ(TextOf(panel->JudgeCountText[1]), "0");
  EXPECT_EQ(TextOf(panel->JudgeCountText[2]), "0");
  EXPECT_EQ(TextOf(panel->MaxComboText), std::to_string(result.MaxCombo));
  // The combo equals the note count only if no note broke it.
  EXPECT_EQ(result.MaxCombo, notes);
  ASSERT_TRUE(panel->StatusImage && panel->StatusImage->GetSprite());
  // StatusSprite is indexed by the state's integer value, so its order has to match PlayStateID.
  const int perfect = ID::PlayStateID(ID::PlayStateID::Perfect).IntValue();
  EXPECT_EQ(panel->StatusImage->GetSprite(), sequence->StatusSprite[static_cast<size_t>(perfect)]);
  EXPECT_EQ(panel->RankImage->GetSprite(), result.Rank.IconSprite());

  // Point panel: the play's gauges and the bonuses a perfect Normal earns.
  const auto* points = engine::FindObjectOfType<ResultScene::TPInfoObject>();
  ASSERT_TRUE(points);
  // The gauge count is fractional and the cast drops the fraction: 3.9 is shown as "03", with a
  // leading zero below 10.
  const int gauges = static_cast<int>(result.GaugeCount);
  EXPECT_EQ(TextOf(points->PlayTPText), (gauges < 10 ? "0" : "") + std::to_string(gauges));
  const int total = info->GetTotalTP();
  EXPECT_EQ(TextOf(points->TotalTPText), (total < 10 ? "0" : "") + std::to_string(total));
  // Asserted and not just expected, because the loop indexes Lines by the bonuses' positions.
  ASSERT_EQ(points->Lines.size(), info->TPBonuses.size());
  // An empty list would let the loop pass without comparing a single line.
  ASSERT_FALSE(info->TPBonuses.empty());
  for (size_t i = 0; i < info->TPBonuses.size(); ++i) {
    EXPECT_EQ(TextOf(points->Lines[i]->LabelText), info->TPBonuses[i].Label());
    EXPECT_EQ(TextOf(points->Lines[i]->TPText), std::to_string(info->TPBonuses[i].Amount()));
  }
  // The two images are alternatives: a cleared gauge shows the "over" one, a gauge short of clear
  // the "less" one.
  EXPECT_TRUE(points->GaugeOverImage->gameObject()->ActiveSelf());
  EXPECT_FALSE(points->GaugeLessImage->gameObject()->ActiveSelf());

  // Experience: the bars started from before the play and ran to its gain.
  const auto* bars = engine::FindObjectOfType<ResultScene::ActorInfoObject>();
  // Actors[0] is the main character's line and Actors[1] the partner's; the tests below rely on
  // that order.
  ASSERT_TRUE(bars && bars->Actors.size() == 2);
  // MainExp is the gain of this play, not a total, so it must equal the growth of TotalExp.
  EXPECT_FLOAT_EQ(info->MainExp, actor.MainStatus()->TotalExp - mainTotalBefore);
  const ResultScene::ActorInfoLine& main = *bars->Actors[0];
  EXPECT_EQ(main.Status, actor.MainStatus());
  EXPECT_EQ(TextOf(main.LevelText), ResultScene::ActorInfoLine::LevelString(actor.MainStatus()->Level));
  EXPECT_GT(main.Fill(), 0.0f);
  EXPECT_TRUE(bars->IsEnd());

  // Song and header.
  const auto* song = engine::FindObjectOfType<ResultScene::SongInfoObject>();
  ASSERT_TRUE(song);
  EXPECT_EQ(TextOf(song->TitleText), ID::SongID::Parse("u001").Title());
  ASSERT_TRUE(sequence->Header);
  EXPECT_EQ(sequence->Header->Type, HeaderObject::eType::Result);

  // The buttons came up; retry is offered outside an ordeal.
  EXPECT_EQ(sequence->SequenceButtonGroup->Alpha(), 1.0f);
  EXPECT_TRUE(sequence->SequenceButtonGroup->Interactable());
  EXPECT_TRUE(sequence->RetryButton->gameObject()->ActiveSelf());
  SaveScreenshot("result-after-auto-play");

  TapControl(sequence->OkButton.Get());
  // The tap sets Done and the exit code first; the flow reads them and changes scene later, so
  // both are checked before waiting for the change.
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, Exit::SongSelect);
  EXPECT_TRUE(LeavesFor(Flow::SongSelect)) << "the flow goes on to song select";
}

TEST_F(ResultSceneFromPlay, RetryReopensThePlayOfTheSameChart) {
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Easy);
  ASSERT_TRUE(sequence);
  TapControl(sequence->RetryButton.Get());
  EXPECT_EQ(sequence->ExitCode, Exit::Retry);
  // The flow's state turns to Play before the scene is necessarily there, so the wait also covers
  // the new PlaySequence, which is dereferenced below.
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Play && PlaySequence::Ins() &&
                                    LoadingManager::Ins()->IsDone(); },
                        60 * 20));
  EXPECT_EQ(PlaySequence::Ins()->SongID, ID::SongID::Parse("u001"));
  EXPECT_EQ(PlaySequence::Ins()->DifficultID, ID::DifficultID::Easy);
  EXPECT_FALSE(SceneResources::Ins()->SceneResultInfo) << "the new play's load let the last result go";
}

TEST_F(ResultSceneFromPlay, ACompletedOrdealOffersNoRetryAndGoesBackToTheMap) {
  // Set before the play starts, so that the play runs as part of the ordeal and its result carries
  // the ordeal's bonus.
  SceneResources::Ins()->OrdealID = ID::OrdealID::Parse("Main01_Song01");
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  // The missing retry button and the way back to the map are checked for a completed ordeal, so an
  // unfinished one must stop the test here.
  ASSERT_TRUE(ResultSequence::Info()->LastResult->IsCompleted);
  EXPECT_FALSE(sequence->RetryButton->gameObject()->ActiveSelf());
  const auto* points = engine::FindObjectOfType<ResultScene::TPInfoObject>();
  ASSERT_TRUE(points);
  const std::vector<ID::TpBonusID>& bonuses = ResultSequence::Info()->TPBonuses;
  ASSERT_EQ(points->Lines.size(), bonuses.size());
  // The ordeal's bonus comes last and follows the difficulty played, here Normal. The next check
  // reads the last line on the strength of this.
  ASSERT_EQ(bonuses.back(), ID::TpBonusID::Ordeal_Normal);
  // On Normal the ordeal's line is one and a half times the gauge, cut to a whole number: 5 gauges
  // would show 7.
  EXPECT_EQ(TextOf(points->Lines.back()->TPText),
            std::to_string(static_cast<int>(ResultSequence::Info()->LastResult->GaugeCount * 1.5f)))
      << "an ordeal's line shows its share of the gauge";
  SaveScreenshot("result-ordeal");

  TapControl(sequence->OkButton.Get());
  EXPECT_EQ(sequence->ExitCode, Exit::Map);
  EXPECT_TRUE(LeavesFor(Flow::Map));
}

TEST_F(ResultSceneFromPlay, ALevelUpFillsTheBarToItsEndThenFillsTheNewLevel) {
  UserDatas::ActorData& actor = *UserData::Actor();
  // Half way to level 2 before a clear that gives 70.
  UserDatas::ActorStatus& status = *actor.MainStatus();
  const ::ExpTable& table = *actor.MainID.ExpTable();
  const float need = static_cast<float>(table.GetNextExp(0));
  // Checks that the table still suits the numbers. If level 2 needed 100, the start would be 50,
  // the play would bring it to 120, and the 20 left over must be less than the following level
  // needs. A need above 140 would give no rise at all.
  ASSERT_TRUE(need / 2 + 70 >= need && need / 2 + 70 - need < table.GetNextExp(1)) << "one level from one play";
  // Levels count from 0 while the label counts from 1, so level 0 is shown as "Lv.01". Exp counts
  // within the level and TotalExp over all levels; at level 0 the two are the same and have to be
  // set together.
  status.Level = 0;
  status.Exp = need / 2;
  status.TotalExp = need / 2;
  status.Save();

  const auto* bars = static_cast<const ResultScene::ActorInfoObject*>(nullptr);
  std::vector<float> fills;
  // PlayToResult cannot be used here: it waits for DispIdle, which is not reached while the dialog
  // is open, and the bar has to be seen before it moves.
  SceneResources& resources = *SceneResources::Ins();
  resources.SongID = ID::SongID::Parse("u001");
  resources.DifficultID = ID::DifficultID::Easy;
  resources.IsAuto = true;
  ASSERT_TRUE(OpenScene(Flow::Play));
  ASSERT_TRUE(StepUntil([] { return ResultSequence::Ins() && LoadingManager::Ins()->IsDone(); }, 60 * 120));
  ResultSequence* sequence = ResultSequence::Ins();
  bars = engine::FindObjectOfType<ResultScene::ActorInfoObject>();
  ASSERT_TRUE(bars && bars->Actors[0]);
  const ResultScene::ActorInfoLine& main = *bars->Actors[0];
  EXPECT_TRUE(ResultSequence::Info()->IsLevelUp);
  EXPECT_EQ(main.BeforeLevel, 0);
  EXPECT_EQ(main.AfterLevel(), 1);
  // Read directly after the wait, with no further step, because the bar starts to run soon after.
  // Half of the need over the need gives 0.5.
  EXPECT_FLOAT_EQ(main.Fill(), 0.5f) << "the bar starts where the play found it";
  EXPECT_EQ(TextOf(main.LevelText), "Lv.01");
  // Sampled every frame until the level-up dialog opens, which the sequence waits for.
  auto sample = [&] { fills.push_back(main.Fill()); };
  LevelUp::LevelUpDialog* dialog = nullptr;
  // The dialog is looked up afresh on every frame, and IsTransitionable makes sure it has finished
  // opening and will take the tap on its close button.
  ASSERT_TRUE(StepUntil(
      [&] {
        sample();
        dialog = engine::FindObjectOfType<LevelUp::LevelUpDialog>();
        return dialog && dialog->IsTransitionable();
      },
      60 * 20));
  EXPECT_FLOAT_EQ(main.Fill(), 1.0f) << "filled to the end of the old level first";
  SaveScreenshot("result-level-up");
  // Two seconds is longer than the announcer's 1.5 s wait, so if the state is still Display
  // afterwards, it is the dialog that holds it.
  Step(120);
  EXPECT_EQ(sequence->State(), State::Display) << "waiting for the dialog";
  EXPECT_EQ(TextOf(main.LevelText), "Lv.01");
  ASSERT_TRUE(dialog->CloseButton);
  TapControl(dialog->CloseButton.Get());
  ASSERT_TRUE(StepUntil(
      [&] {
        sample();
        return sequence->State() == State::DispIdle;
      },
      60 * 20));
  ASSERT_FALSE(fills.empty());
  EXPECT_NE(std::find(fills.begin(), fills.end(), 1.0f), fills.end()) << "filled to the end of the old level";
  EXPECT_EQ(TextOf(main.LevelText), "Lv.02");
  // The remainder carried into the new level: with a need of 100 that is 50 + 70 - 100 = 20. The
  // bar then shows it as a share of what the next level needs, GetNextExp(1).
  EXPECT_FLOAT_EQ(actor.MainStatus()->Exp, need / 2 + 70 - need);
  EXPECT_FLOAT_EQ(main.Fill(), actor.MainStatus()->Exp / static_cast<float>(table.GetNextExp(1)))
      << "then the new level from 0";
}

// The sequence's order with other starting levels: only the partner rising
// (one dialog, for the partner; only its bar refills), and both characters at
// their level limit (no bar runs, the buttons follow the announcer's wait).
TEST_F(ResultSceneFromPlay, OnlyThePartnerRisingOrBothAtTheLimitChangeWhatRuns) {
  for (const bool atLimit : {false, true}) {
    SCOPED_TRACE(atLimit ? "both at the limit" : "only the partner rises");
    UserDatas::ActorData& actor = *UserData::Actor();
    for (const bool partner : {false, true}) {
      UserDatas::ActorStatus& status = partner ? *actor.PartnerStatus() : *actor.MainStatus();
      const ID::ActorID id = partner ? actor.PartnerID : actor.MainID;
      const float need = static_cast<float>(id.ExpTable()->GetNextExp(0));
      // At the limit both start at their cap with the matching total, so the play can raise
      // nothing. Otherwise both start at level 0.
      status.Level = atLimit ? ActorLevelRules::LevelCap(id) : 0;
      // Only the partner gets half the need in advance, so the play's 70 takes it over the edge
      // while the main character stays on level 0 with 70. That works as long as the main
      // character's first level needs more than 70.
      status.Exp = !atLimit && partner ? need / 2 : 0;
      status.TotalExp = atLimit ? id.ExpTable()->GetTotalExp(status.Level) : status.Exp;
      status.Save();
    }
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse("u001");
    resources.DifficultID = ID::DifficultID::Easy;
    resources.IsAuto = true;
    ASSERT_TRUE(OpenScene(Flow::Play));
    ASSERT_TRUE(StepUntil([] { return ResultSequence::Ins() && LoadingManager::Ins()->IsDone(); }, 60 * 120));
    ResultSequence* sequence = ResultSequence::Ins();
    // -1 means the state has not been seen yet; idleFrame also ends the loop below.
    int displayFrame = -1, idleFrame = -1, dialogs = 0;
    ID::ActorID risen = ID::ActorID::Invalid;
    const auto* bars = engine::FindObjectOfType<ResultScene::ActorInfoObject>();
    ASSERT_TRUE(bars);
    // Taken before the first step, so that the at-limit case can show that the bars did not move
    // at all.
    const float mainStart = bars->Actors[0]->Fill(), partnerStart = bars->Actors[1]->Fill();
    // Counts passes of the loop, not frames: whatever TapControl runs by itself is not included,
    // so the measured span is a lower bound when a dialog was closed.
    for (int frame = 0; frame < 60 * 20 && idleFrame < 0; ++frame) {
      if (displayFrame < 0 && sequence->State() == State::Display) displayFrame = frame;
      if (sequence->State() == State::DispIdle) idleFrame = frame;
      // A closed dialog must no longer be transitionable on the next pass, or it would be counted
      // twice and break the check for exactly one dialog.
      if (auto* dialog = engine::FindObjectOfType<LevelUp::LevelUpDialog>(); dialog && dialog->IsTransitionable()) {
        ++dialogs;
        risen = dialog->Objects.ActorIcon ? dialog->Objects.ActorIcon->ActorID() : risen;
        TapControl(dialog->CloseButton.Get());
        continue;
      }
      Step();
    }
    ASSERT_GE(idleFrame, 0);
    const ResultScene::ActorInfoLine& main = *bars->Actors[0];
    const ResultScene::ActorInfoLine& second = *bars->Actors[1];
    if (atLimit) {
      EXPECT_EQ(dialogs, 0);
      // The announcer's 1.5 s are 90 frames, which leaves 10 to spare; a bar and the pause would
      // add over 100 more and be noticed.
      EXPECT_LE(idleFrame - displayFrame, 100)
          << "only the announcer's 1.5 s (a bar and the pause would add over 1.7 s)";
      EXPECT_EQ(main.Fill(), mainStart) << "no bar runs";
      EXPECT_EQ(second.Fill(), partnerStart);
    } else {
      EXPECT_EQ(dialogs, 1);
      EXPECT_EQ(risen, actor.PartnerID);
      EXPECT_EQ(TextOf(main.LevelText), "Lv.01");
      EXPECT_EQ(TextOf(second.LevelText), "Lv.02");
      // The main character started from 0, so its bar ends at the play's 70 over the need of level
      // 0, with no refill.
      EXPECT_FLOAT_EQ(main.Fill(), 70.0f / static_cast<float>(actor.MainID.ExpTable()->GetNextExp(0)));
      // 150 frames are 2.5 s, a full second more than the announcer's wait alone.
      EXPECT_GT(idleFrame - displayFrame, 90 + 60) << "the bars, the 1 s pause and the dialog";
    }
    TapControl(sequence->OkButton.Get());
    ASSERT_TRUE(LeavesFor(Flow::SongSelect));
    // LeavesFor does not wait for loading, and the next pass must not open the play while song
    // select is still coming in.
    ASSERT_TRUE(StepUntil([] { return LoadingManager::Ins()->IsDone(); }, 600));
  }
}

// Opened on its own (no play before it): it loads itself, shows an empty
// result, and its buttons and the Return key still lead on.
class ResultSceneOnItsOwn : public tw::test::GameTest {};

TEST_F(ResultSceneOnItsOwn, WithoutAHandOverItShowsNothingAndTheReturnKeyGoesOnLikeOk) {
  // The whole test depends on starting without a hand-over, so one left behind would make it
  // meaningless.
  ASSERT_FALSE(SceneResources::Ins()->SceneResultInfo);
  ASSERT_TRUE(OpenScene(Flow::Result));
  ResultSequence* sequence = ResultSequence::Ins();
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(StepUntil([&] { return sequence->State() == State::DispIdle; }, 60 * 10));
  Step(30);
  const auto* panel = engine::FindObjectOfType<ResultScene::ResultInfoObject>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->ScoreText->GetText(), "") << "nothing to show";
  EXPECT_TRUE(sequence->RetryButton->gameObject()->ActiveSelf());
  SaveScreenshot("result-on-its-own");

  // The Wait keeps press and release in separate frames, so the key is seen as down before it goes
  // up.
  Input().Key('\r', true).Wait().Key('\r', false);
  Step(3);
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, Exit::SongSelect) << "the Return key leaves as OK does, so the flow can follow";
  EXPECT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect; }, 600));
}

// With both characters at their level limit the buttons follow the
// announcer's wait at once, so the frames to DispIdle are that wait: a tap
// (a finger down, or the left mouse button) ends it early, no input lets it
// run its 1.5 s.
TEST_F(ResultSceneOnItsOwn, ATapEndsTheAnnouncersWaitEarly) {
  enum class Press { None, Finger, Mouse };
  for (const Press press : {Press::None, Press::Finger, Press::Mouse}) {
    SCOPED_TRACE(press == Press::None ? "no input" : press == Press::Finger ? "finger" : "mouse");
    UserDatas::ActorData& actor = *UserData::Actor();
    for (const bool partner : {false, true}) {
      UserDatas::ActorStatus& status = partner ? *actor.PartnerStatus() : *actor.MainStatus();
      const ID::ActorID id = partner ? actor.PartnerID : actor.MainID;
      // At the cap no bar runs and no dialog opens, which leaves the announcer's wait as the only
      // thing between Display and DispIdle.
      status.Level = ActorLevelRules::LevelCap(id);
      status.TotalExp = id.ExpTable()->GetTotalExp(status.Level);
      status.Save();
    }
    ASSERT_TRUE(OpenScene(Flow::Result));
    ResultSequence* sequence = ResultSequence::Ins();
    ASSERT_TRUE(sequence);
    ASSERT_TRUE(StepUntil([&] { return sequence->State() == State::Display; }, 60 * 10));
    // Lets the wait get going before the tap. These 10 frames belong to the wait and are added
    // back in the check without input.
    Step(10);
    ASSERT_EQ(sequence->State(), State::Display);
    // Away from the buttons, which are not up yet anyway.
    const engine::Vector2 empty{kWidth / 2.0f, kHeight - 200.0f};
    if (press == Press::Finger) Input().Down(0, empty).Wait().Up(0, empty);
    // The pointer is moved first, in its own frame, so the button goes down over the empty spot.
    if (press == Press::Mouse) Input().MouseMove(empty).Wait().MouseButton(0, true).Wait().MouseButton(0, false);
    int frames = 0;
    // The limit of 200 is well above the 90 frames of a full wait, so a stuck sequence fails the
    // check below instead of hanging the test.
    while (sequence->State() == State::Display && frames < 200) {
      Step();
      ++frames;
    }
    EXPECT_EQ(sequence->State(), State::DispIdle);
    // 85 and not 90 leaves a few frames of tolerance for the moment at which Display was noticed.
    if (press == Press::None)
      EXPECT_GE(frames + 10, 85) << "the whole 1.5 s";
    else
      EXPECT_LE(frames, 5) << "ended by the tap";
    TapControl(sequence->OkButton.Get());
    // The next pass opens the result again, so the flow has to have settled in song select first.
    ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect &&
                                      LoadingManager::Ins()->IsDone(); }, 600));
  }
}

// A hand-over laid out by hand: the panel's texts for a play below the best,
// four grades in three rows, and the bonus lines with an ordeal's share.
TEST_F(ResultSceneOnItsOwn, AHandOverBelowTheBestShowsTheDifferenceAndEveryLine) {
  SceneResources& resources = *SceneResources::Ins();
  resources.SongID = ID::SongID::Parse("u001");
  resources.DifficultID = ID::DifficultID::Hard;
  auto info = std::make_shared<ResultScene::SceneResultInfo>();
  info->LastResult = UserDatas::ResultFiles::Ins().Create();
  UserDatas::ScoreResult& result = *info->LastResult;
  result.SongID = resources.SongID;
  result.DifficultID = resources.DifficultID;
  result.Score = 0;
  result.MaxCombo = 12;
  result.StatusID = ID::PlayStateID::Failed;
  result.Rank = ID::RankID::D;
  // A fraction close to the next whole number, so that rounding would show up: the panel must say
  // 3 and not 4.
  result.GaugeCount = 3.9f;
  // Each judge has three counts, and a row of the panel shows their sum. Only these single counts
  // are filled in; the totals are left for the panel's side to work out.
  auto& counts = result.JudgeCount.JudgeCounts;
  counts[ID::JudgeID(ID::JudgeID::JustPlus).IntValue()].JudgeCount = {5, 1, 0};
  counts[ID::JudgeID(ID::JudgeID::Just).IntValue()].JudgeCount = {2, 0, 3};
  counts[ID::JudgeID(ID::JudgeID::Near).IntValue()].JudgeCount = {4, 0, 0};
  counts[ID::JudgeID(ID::JudgeID::Miss).IntValue()].JudgeCount = {0, 7, 1};
  // Deliberately at odds with the scores, which are both 0: the panel can show 1234 only by taking
  // the difference from the hand-over, not by computing it.
  info->BestResultDiffrence = -1234;
  info->TPBonuses = {ID::TpBonusID::FC_Normal, ID::TpBonusID::Ordeal_Hard};
  // Must be in place before the scene opens, as the scene takes its hand-over from here.
  resources.SceneResultInfo = info;

  ASSERT_TRUE(OpenScene(Flow::Result));
  ResultSequence* sequence = ResultSequence::Ins();
  ASSERT_TRUE(StepUntil([&] { return sequence->State() == State::DispIdle; }, 60 * 10));
  Step(30);
  const auto* panel = engine::FindObjectOfType<ResultScene::ResultInfoObject>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(TextOf(panel->ScoreText), "0000000");
  // The high score below is read from the chart's saved record, so a play saved earlier would
  // change the expected 0.
  ASSERT_EQ(UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(resources.SongID, resources.DifficultID), false)->StatusID,
            ID::PlayStateID::NoPlay)
      << "no play saved for the chart";
  EXPECT_EQ(TextOf(panel->HighScoreText), "       0") << "its record's score, padded";
  // The number is shown without its sign, which has a text of its own.
  EXPECT_EQ(TextOf(panel->HighScoreDifferenceText), "   1234");
  EXPECT_EQ(TextOf(panel->HighScoreDifferenceUnit), "-");
  EXPECT_FALSE(panel->NewRecordLabel->ActiveSelf());
  // JustPlus 5 + 1 + 0 and Just 2 + 0 + 3 make 11. Near gives 4 for the second row, Miss 0 + 7 + 1
  // = 8 for the third.
  EXPECT_EQ(TextOf(panel->JudgeCountText[0]), "11") << "JustPlus and Just share the first row";
  EXPECT_EQ(TextOf(panel->JudgeCountText[1]), "4");
  EXPECT_EQ(TextOf(panel->JudgeCountText[2]), "8");
  EXPECT_EQ(TextOf(panel->MaxComboText), "12");
  EXPECT_EQ(panel->StatusImage->GetSprite(), sequence->StatusSprite[1]);

  const auto* points = engine::FindObjectOfType<ResultScene::TPInfoObject>();
  ASSERT_TRUE(points && points->Lines.size() == 2);
  EXPECT_EQ(TextOf(points->PlayTPText), "03");
  EXPECT_EQ(TextOf(points->Lines[0]->LabelText), ID::TpBonusID(ID::TpBonusID::FC_Normal).Label());
  EXPECT_EQ(TextOf(points->Lines[0]->TPText), std::to_string(ID::TpBonusID(ID::TpBonusID::FC_Normal).Amount()));
  // The 3.9 gauges count as 3 filled ones, and Hard doubles them to 6; doubling before the cut
  // would give 7.
  EXPECT_EQ(TextOf(points->Lines[1]->TPText), "6") << "an ordeal's line: twice the filled gauges";
  // Compared without padding, so the bonuses have to bring the total to at least 10; a smaller one
  // is shown with a leading zero.
  EXPECT_EQ(TextOf(points->TotalTPText), std::to_string(info->GetTotalTP()));
  EXPECT_TRUE(points->GaugeLessImage->gameObject()->ActiveSelf()) << "no gauge: short of clear";
  EXPECT_FALSE(points->GaugeOverImage->gameObject()->ActiveSelf());
  EXPECT_TRUE(sequence->RetryButton->gameObject()->ActiveSelf());
  SaveScreenshot("result-below-best");
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  Step(2);
  SaveScreenshot("result-below-best-tablet");
}

}  // namespace
