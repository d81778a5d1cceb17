// The result scene as the game reaches it: a real auto play over the built
// content, handed on by the scene flow, shown, and left by touch.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/TpBonusID.h"
#include "play/gauge/PlayGauge.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/result/ScoreResult.h"
#include "save/userdata/UserData.h"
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

class ResultSceneFromPlay : public tw::test::GameTest {
 protected:
  // Song select's choice, an auto play through the flow to its end, and the
  // result scene the flow opens after it, up to its buttons.
  ResultSequence* PlayToResult(const char* song, ID::DifficultID::Enum difficulty) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = true;
    if (!OpenScene(Flow::Play)) return nullptr;
    if (!StepUntil([] { return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() &&
                               ResultSequence::Ins(); },
                   60 * 120))
      return nullptr;
    ResultSequence* sequence = ResultSequence::Ins();
    if (!StepUntil([&] { return sequence->State() == State::DispIdle; }, 60 * 20)) return nullptr;
    Step(30);  // the buttons' fade
    return sequence;
  }

  static std::string TextOf(const engine::Ptr<engine::Text>& text) { return text ? text->GetText() : "<none>"; }

  // The flow has left the result for the scene and its loading has finished
  // (or, for a scene still without content, has been asked for).
  bool LeavesFor(Flow next) {
    return StepUntil([&] { return SequenceManager::Ins()->State() == next && !ResultSequence::Ins(); }, 600);
  }
};

TEST_F(ResultSceneFromPlay, AFinishedAutoPlayShowsItsResultAndOkLeadsToSongSelect) {
  UserDatas::ActorData& actor = *UserData::Actor();
  const float mainTotalBefore = actor.MainStatus()->TotalExp;
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  std::shared_ptr<ResultScene::SceneResultInfo> info = ResultSequence::Info();
  ASSERT_TRUE(info && info->LastResult) << "the play handed its result over";
  const UserDatas::ScoreResult& result = *info->LastResult;
  EXPECT_EQ(result.StatusID, ID::PlayStateID::Perfect) << "auto play hits every note";

  // Score panel: this play's score and counts.
  const auto* panel = engine::FindObjectOfType<ResultScene::ResultInfoObject>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(TextOf(panel->ScoreText), ResultScene::ResultInfoObject::ScoreString(result.Score));
  EXPECT_EQ(TextOf(panel->ScoreText).size(), 7u);
  EXPECT_EQ(TextOf(panel->HighScoreText), ResultScene::ResultInfoObject::PaddedNumber(result.Score))
      << "the first play is the best";
  EXPECT_FALSE(panel->NewRecordLabel->ActiveSelf()) << "nothing saved before: a difference of 0";
  EXPECT_EQ(TextOf(panel->HighScoreDifferenceUnit), "+");
  const int notes = result.JudgeCount.TotalJudgeCount[0] + result.JudgeCount.TotalJudgeCount[1] +
                    result.JudgeCount.TotalJudgeCount[2];
  ASSERT_GT(notes, 0);
  EXPECT_EQ(TextOf(panel->JudgeCountText[0]), std::to_string(notes)) << "every note Just or JustPlus";
  EXPECT_EQ(TextOf(panel->JudgeCountText[1]), "0");
  EXPECT_EQ(TextOf(panel->JudgeCountText[2]), "0");
  EXPECT_EQ(TextOf(panel->MaxComboText), std::to_string(result.MaxCombo));
  EXPECT_EQ(result.MaxCombo, notes);
  ASSERT_TRUE(panel->StatusImage && panel->StatusImage->GetSprite());
  EXPECT_EQ(panel->StatusImage->GetSprite(), sequence->StatusSprite[ID::PlayStateID(ID::PlayStateID::Perfect).IntValue()]);
  EXPECT_EQ(panel->RankImage->GetSprite(), result.Rank.IconSprite());

  // Point panel: the play's gauges and the bonuses a perfect Normal earns.
  const auto* points = engine::FindObjectOfType<ResultScene::TPInfoObject>();
  ASSERT_TRUE(points);
  const int gauges = static_cast<int>(result.GaugeCount);
  EXPECT_EQ(TextOf(points->PlayTPText), (gauges < 10 ? "0" : "") + std::to_string(gauges));
  const int total = info->GetTotalTP();
  EXPECT_EQ(TextOf(points->TotalTPText), (total < 10 ? "0" : "") + std::to_string(total));
  ASSERT_EQ(points->Lines.size(), info->TPBonuses.size());
  ASSERT_FALSE(info->TPBonuses.empty());
  for (size_t i = 0; i < info->TPBonuses.size(); ++i) {
    EXPECT_EQ(TextOf(points->Lines[i]->LabelText), info->TPBonuses[i].Label());
    EXPECT_EQ(TextOf(points->Lines[i]->TPText), std::to_string(info->TPBonuses[i].Amount()));
  }
  EXPECT_TRUE(points->GaugeOverImage->gameObject()->ActiveSelf());
  EXPECT_FALSE(points->GaugeLessImage->gameObject()->ActiveSelf());

  // Experience: the bars started from before the play and ran to its gain.
  const auto* bars = engine::FindObjectOfType<ResultScene::ActorInfoObject>();
  ASSERT_TRUE(bars && bars->Actors.size() == 2);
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
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, Exit::SongSelect);
  EXPECT_TRUE(LeavesFor(Flow::SongSelect)) << "the flow goes on to song select";
}

TEST_F(ResultSceneFromPlay, RetryReopensThePlayOfTheSameChart) {
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Easy);
  ASSERT_TRUE(sequence);
  TapControl(sequence->RetryButton.Get());
  EXPECT_EQ(sequence->ExitCode, Exit::Retry);
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Play && PlaySequence::Ins() &&
                                    LoadingManager::Ins()->IsDone(); },
                        60 * 20));
  EXPECT_EQ(PlaySequence::Ins()->SongID, ID::SongID::Parse("u001"));
  EXPECT_EQ(PlaySequence::Ins()->DifficultID, ID::DifficultID::Easy);
  EXPECT_FALSE(SceneResources::Ins()->SceneResultInfo) << "the new play's load let the last result go";
}

TEST_F(ResultSceneFromPlay, ACompletedOrdealOffersNoRetryAndGoesBackToTheMap) {
  SceneResources::Ins()->OrdealID = ID::OrdealID::Parse("Main01_Song01");
  ResultSequence* sequence = PlayToResult("u001", ID::DifficultID::Enum::Normal);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(ResultSequence::Info()->LastResult->IsCompleted);
  EXPECT_FALSE(sequence->RetryButton->gameObject()->ActiveSelf());
  const auto* points = engine::FindObjectOfType<ResultScene::TPInfoObject>();
  ASSERT_TRUE(points);
  const std::vector<ID::TpBonusID>& bonuses = ResultSequence::Info()->TPBonuses;
  ASSERT_EQ(points->Lines.size(), bonuses.size());
  ASSERT_EQ(bonuses.back(), ID::TpBonusID::Ordeal_Normal);
  EXPECT_EQ(TextOf(points->Lines.back()->TPText),
            std::to_string(static_cast<int>(ResultSequence::Info()->LastResult->GaugeCount * 1.5f)))
      << "an ordeal's line shows its share of the gauge";
  SaveScreenshot("result-ordeal");

  TapControl(sequence->OkButton.Get());
  EXPECT_EQ(sequence->ExitCode, Exit::Map);
  EXPECT_TRUE(LeavesFor(Flow::Map));
}

// Opened on its own (no play before it): it loads itself, shows an empty
// result, and its buttons and the Return key still lead on.
class ResultSceneOnItsOwn : public tw::test::GameTest {};

TEST_F(ResultSceneOnItsOwn, WithoutAHandOverItShowsNothingAndTheReturnKeyGoesOnLikeOk) {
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

  Input().Key('\r', true).Wait().Key('\r', false);
  Step(3);
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, Exit::SongSelect) << "the Return key leaves as OK does, so the flow can follow";
  EXPECT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect; }, 600));
}

}  // namespace
