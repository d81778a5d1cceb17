// The play's head-up display, banners and pause dialog as the game shows
// them: the play scene opened through the scene flow on a demo chart, stepped
// frame by frame, touched at the controls' centres, and photographed.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/characters/SkillExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "masterdata/id/CachedAssets.h"
#include "play/gauge/PlayGauge.h"
#include "masterdata/settings/LaneSO.h"
#include "play/notes/FlickNote.h"
#include "play/presentation/PauseDialog.h"
#include "play/presentation/PlayHeaderObject.h"
#include "play/presentation/UIManager.h"
#include "play/presentation/effects/JudgeTextFx.h"
#include "play/presentation/effects/LastNoteEffect.h"
#include "play/presentation/effects/PlayResultEffect.h"
#include "play/presentation/effects/StartCutIn.h"
#include "play/presentation/hud/ComboObject.h"
#include "play/presentation/hud/DeathParamObject.h"
#include "play/presentation/hud/GaugeObject.h"
#include "play/presentation/hud/GuardParamObject.h"
#include "play/presentation/hud/ScoreInfoObject.h"
#include "play/presentation/hud/SongInfoObject.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "play/skill/SkillDeath.h"
#include "play/skill/SkillGuard.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "tests/support/GameTest.h"

namespace {

using State = PlaySequence::eState;
using Flow = SequenceManager::eState;

// Drives the play scene on a demo song frame by frame and compares what the views show with the
// state behind them in PlaySequence, PlayScore and the gauge. OpenPlay fills the shared
// SceneResources and opens the scene; RunUntil then steps the sequence from StartEffect to Play
// and on to EndEffect, with Pause entered from Play. The views are reached through UIManager, and
// Alpha and Colours turn what is visible into numbers. Some checks follow a running play, others
// feed values straight into the views while the sequence is still in StartEffect.
class PlayHudFromContent : public tw::test::GameTest {
 protected:
  // The song, difficulty and auto flag must be set before the scene opens. Null means that it did
  // not open, so callers assert first.
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty, bool isAuto) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = isAuto;
    if (!OpenScene(Flow::Play)) return nullptr;
    return PlaySequence::Ins();
  }
  // The limit counts frames: the default 600 is ten seconds at 60 frames a second. Running out
  // gives false. The state is compared for equality, so one entered and left within a single step
  // would be missed.
  bool RunUntil(PlaySequence& sequence, State state, int limit = 60 * 10) {
    return StepUntil([&] { return sequence.State() == state; }, limit);
  }
  // -1 stands for a missing component or CanvasGroup. It lies outside the alpha range, so it fails
  // a check for 0 as well as one for 1.
  static float Alpha(const engine::Component* component) {
    const auto* group = component ? component->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->Alpha() : -1.0f;
  }
  // Many colours in the frame: something is drawn, not a flat fill.
  static size_t Colours(const engine::Texture& frame, int x0, int y0, int x1, int y1) {
    // Every fourth pixel in both directions is sampled, with x1 and y1 excluded. Red, green and
    // blue are packed into one integer as the set's key; alpha is left out.
    std::set<std::uint32_t> colours;
    for (int y = y0; y < y1; y += 4)
      for (int x = x0; x < x1; x += 4) {
        const engine::Color32 c = frame.GetPixel(x, y);
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
      }
    return colours.size();
  }
};

TEST_F(PlayHudFromContent, AnAutoPlayShowsTheCutInTheHudAndBothBannersAndWaitsForThem) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Normal, true);
  ASSERT_TRUE(sequence);
  UIManager& ui = *UIManager::Ins();
  ASSERT_TRUE(ui.Header() && ui.ScoreInfo() && ui.SongInfo() && ui.GaugeInfo() && ui.CenterInfo());
  EXPECT_EQ(ui.Header()->Gauge(), ui.GaugeInfo());
  EXPECT_EQ(ui.CenterInfo()->transform()->GetSiblingIndex(), 0) << "behind the other parts";
  EXPECT_EQ(ui.SongInfo()->TitleText->GetText(), ID::SongID::Parse("u001").Title());
  // rfind with start 0 can match only at the front, so the result is 0 for a text with this prefix
  // and npos otherwise.
  EXPECT_EQ(ui.SongInfo()->DifficultText->GetText().rfind("Normal : ", 0), 0u) << ui.SongInfo()->DifficultText->GetText();
  EXPECT_TRUE(ui.SongInfo()->JacketImage->GetTexture()) << "the jacket arrived";
  // The demo cast has no Guard or Death skill: both counters stay hidden.
  EXPECT_FALSE(ui.GuardParam->gameObject()->ActiveSelf());
  EXPECT_FALSE(ui.DeathParam->gameObject()->ActiveSelf());

  // A flick's word starts above the note: half its height for an upward
  // flick, four tenths for a sideways one.
  std::set<float> upRaise, sideRaise;
  int slideWords = 0;
  // Subscribed before the play begins, so the first judgements are counted too. The handler only
  // collects; the sets and the slide count are compared after the play has ended.
  sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
      [&](Score::Objects::INoteBase* note, ID::JudgeID, float) {
        if (note->NoteID() == ID::NoteID::Slide) {
          // On the judge line, across the field.
          const engine::Vector3 at = JudgeTextFx::JudgedPosition(*note);
          const SO::LaneSO& lanes = *SO::LaneSO::Ins();
          EXPECT_EQ(at.z, 0.0f);
          EXPECT_LE(std::fabs(at.x), lanes.TotalWidth() / 2 + 1e-3f);
          EXPECT_TRUE(at.y >= 0.0f && at.y <= lanes.Height);
          ++slideWords;
        }
        // Other note kinds give null here. A flick without a renderer is passed over, as its
        // height is needed for the ratio.
        auto* flick = dynamic_cast<Score::Objects::FlickNote*>(note);
        if (!flick || !flick->BaseRenderer()) return;
        const float height = flick->BaseRenderer()->GetBounds().size.y;
        // The raise is taken relative to the note's height: a flick 2 high whose word stands 1
        // above it gives 0.5. Rounding to hundredths removes float noise, so equal ratios fall
        // together into one set element.
        const float raise = JudgeTextFx::JudgedPosition(*note).y - note->transform()->Position().y;
        const float k = std::round(raise / height * 100.0f) / 100.0f;
        (flick->ScoreData->Direction == ID::Direction4ID::Up ? upRaise : sideRaise).insert(k);
      });

  // The cut-in, fully in, with the gauges the play requires.
  PlayScene::StartCutIn& cutIn = *ui.StartCutIn;
  ASSERT_TRUE(StepUntil([&] { return Alpha(&cutIn) >= 1.0f; }, 60 * 3));
  EXPECT_EQ(sequence->State(), State::StartEffect);
  EXPECT_EQ(cutIn.GaugeCountText->GetText(), "x" + std::to_string(sequence->Gauge->RequireCount()));
  // The expected boost is read from the same skill table as the scene's, so the check holds with
  // or without a Boost skill; the line's text is compared only when the line should show.
  const int boost = ID::SkillExtensions::GetSkillParam(SceneResources::Ins()->SkillTable, ID::SkillID::Boost);
  EXPECT_EQ(cutIn.SkillObject->ActiveSelf(), boost > 0);
  if (boost > 0) {
    EXPECT_EQ(cutIn.SkillParamText->GetText(), "Boost +" + std::to_string(boost) + "pt");
  }
  SaveScreenshot("play-hud-cutin");
  ASSERT_TRUE(RunUntil(*sequence, State::Play, 60 * 6));
  ASSERT_TRUE(StepUntil([&] { return Alpha(&cutIn) == 0.0f; }, 60)) << "the cut-in goes out before the play";

  // Mid-play: score, combo, gauge and judge words on screen.
  const PlayScore& score = *PlayScore::Ins();
  JudgeTextFx& judgeText = *JudgeTextFx::Ins();
  // Both conditions must hold in the same frame: a combo of two digits and at least one judge word
  // still on screen.
  ASSERT_TRUE(StepUntil([&] { return score.Combo >= 12 && !judgeText.Pool().RentObjects().empty(); }, 60 * 40));
  Step(20);
  // Asserted again after the 20 frames, because words may have gone back to the pool meanwhile and
  // the loop over an empty pool further down would check nothing.
  ASSERT_FALSE(judgeText.Pool().RentObjects().empty());
  const ScoreInfoObject& scoreInfo = *ui.ScoreInfo();
  EXPECT_GT(scoreInfo.DispValue, 0.0f);
  EXPECT_EQ(scoreInfo.BackText->GetText().size(), 7u);
  // The cast drops the fraction, so a displayed value of 1234.9 reads 1234.
  EXPECT_EQ(scoreInfo.ValueText->GetText(), std::to_string(static_cast<int>(scoreInfo.DispValue)));
  const auto& combo = static_cast<const ComboObject&>(*ui.CenterInfo());
  EXPECT_TRUE(combo.ComboText->Enabled());
  EXPECT_EQ(combo.ComboText->GetText(), std::to_string(score.Combo));
  EXPECT_NEAR(ui.GaugeInfo()->FillImage->FillAmount(), sequence->Gauge->ValueRatio(), 1e-6);
  // Auto play hits every note at its best: each word is the Just image.
  const auto just = ID::CachedAssets::Get<engine::Sprite>("PlaySkin/Judge/Default/Just");
  ASSERT_TRUE(just);
  // An entry of the rented list may be empty, hence the test before its image is read.
  for (const engine::Ptr<JudgeTextItem>& item : judgeText.Pool().RentObjects())
    if (item) {
      EXPECT_EQ(item->Image->GetSprite(), just);
    }
  const std::shared_ptr<engine::Texture> mid = Capture();
  SaveScreenshot("play-hud-mid");
  EXPECT_GT(Colours(*mid, 0, kHeight - 110, kWidth, kHeight), 30u) << "the header is drawn";

  // From here frame by frame: the last-note banner plays inside Play, the end
  // effect starts only once it has finished, and the scene is done only once
  // the result banner has finished.
  PlayScene::LastNoteEffect& lastNote = *ui.FullComboEffect;
  PlayScene::PlayResultEffect& result = *ui.PlayResult;
  // Frame numbers of the first time each event is seen; -1 means not yet. The tests for < 0 below
  // keep a later frame from overwriting them.
  int lastNoteStart = -1, lastNoteEnd = -1, endEffect = -1, resultEnd = -1, done = -1;
  bool resultShot = false;
  // At most 3600 frames. If the play does not finish in that time, done stays -1 and the
  // comparison with resultEnd after the loop fails.
  for (int frame = 0; frame < 60 * 60 && done < 0; ++frame) {
    Step();
    const int now = engine::Time::FrameCount();
    // The end is noted only after a start has been seen; otherwise the frames before the banner
    // would count as its end.
    if (lastNote.IsPlaying()) {
      if (lastNoteStart < 0) lastNoteStart = now;
      EXPECT_EQ(sequence->State(), State::Play) << "the play waits for the last-note banner";
    } else if (lastNoteStart >= 0 && lastNoteEnd < 0) {
      lastNoteEnd = now;
    }
    if (endEffect < 0 && sequence->State() == State::EndEffect) endEffect = now;
    // Runs in the same pass that notes endEffect, so the result banner must already be playing in
    // the first EndEffect frame. If it were not, resultEnd would equal endEffect and the assertion
    // below would fail.
    if (endEffect >= 0 && resultEnd < 0 && !result.IsPlaying()) resultEnd = now;
    // Taken once, more than 40 frames into the banner and fully opaque; the flag also proves later
    // that such a frame existed.
    if (lastNote.IsPlaying() && !resultShot && Alpha(lastNote.Animator.Get()) >= 1.0f && lastNoteStart + 40 < now) {
      SaveScreenshot("play-hud-perfect");
      resultShot = true;
    }
    // The equality can hold in one frame only, so this picture needs no flag.
    if (result.IsPlaying() && Alpha(result.Animator.Get()) >= 1.0f && resultEnd < 0 && endEffect + 40 == now)
      SaveScreenshot("play-hud-result");
    if (sequence->IsDone()) done = now;
  }
  EXPECT_GT(slideWords, 0);
  // A set with exactly one element shows that at least one upward flick was judged and that all of
  // them had the same ratio.
  EXPECT_EQ(upRaise, std::set<float>{0.5f});
  EXPECT_EQ(sideRaise, std::set<float>{0.4f});
  ASSERT_GT(lastNoteStart, 0) << "a full combo shows the banner";
  EXPECT_TRUE(lastNote.IsPerfect()) << "every judgement was the best";
  EXPECT_EQ(lastNote.MainImage->GetSprite(), lastNote.PerfectSprite);
  EXPECT_TRUE(lastNote.Animator->GetBool("IsPerfect"));
  EXPECT_TRUE(resultShot);
  ASSERT_GT(lastNoteEnd, lastNoteStart);
  // The same frame is allowed: one step may both finish the banner and change the state.
  EXPECT_GE(endEffect, lastNoteEnd) << "the end effect only after the banner";
  EXPECT_GT(endEffect - lastNoteStart, 60) << "the banner plays for its whole animation";
  ASSERT_GT(resultEnd, endEffect);
  EXPECT_TRUE(result.IsComplete());
  EXPECT_GT(resultEnd - endEffect, 60 * 2) << "the result banner plays out";
  EXPECT_GE(done, resultEnd);
  EXPECT_FALSE(result.Animator->gameObject()->ActiveSelf()) << "put away when finished";
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::Result);
}

TEST_F(PlayHudFromContent, ThePauseDialogResumesRetriesAndExitsByTouch) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, true);
  ASSERT_TRUE(sequence);
  UIManager& ui = *UIManager::Ins();
  PlayScene::HeaderObject& header = *ui.Header();
  PlayScene::PauseDialog& dialog = *ui.PauseDialog;
  int pauses = 0, restarts = 0;
  // Counts entries into the Pause state rather than touches, so a press that is refused leaves the
  // number unchanged.
  sequence->AddEnter(State::Pause, engine::Action([&] { ++pauses; }));
  sequence->OnRestart += engine::Action([&] { ++restarts; });

  // During the cut-in the button is not interactable: nothing happens.
  ASSERT_EQ(sequence->State(), State::StartEffect);
  TapControl(header.PauseButton.Get());
  EXPECT_EQ(sequence->State(), State::StartEffect);
  EXPECT_FALSE(dialog.gameObject()->ActiveSelf());
  EXPECT_EQ(pauses, 0);

  // Waits for Play first, since the button does nothing during the cut-in, and returns only when
  // the dialog is fully shown, so its buttons can be touched at once. It is used again after the
  // resume and after the retry.
  auto openDialog = [&] {
    EXPECT_TRUE(RunUntil(*sequence, State::Play));
    Step(30);
    TapControl(header.PauseButton.Get());
    EXPECT_EQ(sequence->State(), State::Pause);
    EXPECT_TRUE(StepUntil([&] { return dialog.State() == PlayScene::PauseDialog::eState::Display && Alpha(&dialog) >= 1.0f; }, 60));
  };

  // Resume.
  openDialog();
  EXPECT_EQ(pauses, 1);
  Step(30);
  EXPECT_FLOAT_EQ(Alpha(header.PauseButton.Get()), 0.0f) << "the button faded out";
  SaveScreenshot("play-pause-dialog");
  // The pause button again while paused: no second pause, still faded out.
  TapControl(header.PauseButton.Get());
  EXPECT_EQ(pauses, 1);
  EXPECT_FLOAT_EQ(Alpha(header.PauseButton.Get()), 0.0f);
  // The chart's second at the pause, kept to show that the clock stands still until the play goes
  // on.
  const float held = sequence->ScorePlayer->Second;
  TapControl(dialog.ResumeButton.Get());
  // The exit code is set by the touch itself, while the dialog is still closing.
  EXPECT_EQ(dialog.ExitCode(), static_cast<int>(PlayScene::PauseDialog::eExitCode::Resume));
  // A second button while it closes: only the first choice counts.
  TapControl(dialog.RetryButton.Get());
  EXPECT_EQ(dialog.ExitCode(), static_cast<int>(PlayScene::PauseDialog::eExitCode::Resume));
  EXPECT_EQ(restarts, 0);
  // Brackets the wait of about a second: still paused after the two taps and 46 frames, back in
  // Play within 30 more.
  Step(46);
  EXPECT_EQ(sequence->State(), State::Pause) << "a second before the play goes on";
  EXPECT_EQ(sequence->ScorePlayer->Second, held);
  ASSERT_TRUE(RunUntil(*sequence, State::Play, 30));
  Step(40);
  EXPECT_FLOAT_EQ(Alpha(header.PauseButton.Get()), 1.0f) << "the button is back";
  EXPECT_FALSE(dialog.gameObject()->ActiveSelf()) << "the dialog closed itself";
  EXPECT_GT(sequence->ScorePlayer->Second, held);

  // Retry.
  openDialog();
  EXPECT_EQ(pauses, 2);
  TapControl(dialog.RetryButton.Get());
  EXPECT_EQ(restarts, 1);
  // A retry does not wait as a resume does: the sequence is back in the cut-in right after the
  // tap, with the score view cleared.
  EXPECT_EQ(sequence->State(), State::StartEffect);
  EXPECT_EQ(ui.ScoreInfo()->DispValue, 0.0f) << "the score view starts again";
  EXPECT_EQ(ui.ScoreInfo()->BackText->GetText(), "0000000");

  // Exit.
  openDialog();
  EXPECT_EQ(pauses, 3);
  TapControl(dialog.ExitButton.Get());
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::SongSelect);
  // Still the one from the retry: leaving does not count as a restart.
  EXPECT_EQ(restarts, 1);
}

TEST_F(PlayHudFromContent, TheDisplayPartsShowTheirValuesAsSpecified) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false);
  ASSERT_TRUE(sequence);
  UIManager& ui = *UIManager::Ins();
  ASSERT_EQ(sequence->State(), State::StartEffect) << "the views stand still outside the play";

  // The score read-out closes a fifth of the gap every frame.
  ScoreInfoObject& scoreInfo = *ui.ScoreInfo();
  // Puts the read-out back to 0, from which the steps below are reckoned.
  scoreInfo.Initialize();
  std::vector<float> shown;
  for (int i = 0; i < 3; ++i) {
    scoreInfo.Step(10000.0f);
    shown.push_back(scoreInfo.DispValue);
  }
  // From 0 towards 10000: 0 + 10000 / 5 = 2000, then 2000 + 8000 / 5 = 3600, then 3600 + 6400 / 5
  // = 4880.
  EXPECT_EQ(shown, (std::vector<float>{2000.0f, 3600.0f, 4880.0f}));
  EXPECT_EQ(scoreInfo.BackText->GetText(), "0004880");
  EXPECT_EQ(scoreInfo.ValueText->GetText(), "4880");
  // The remaining gap of 5120 shrinks by a factor of 0.8 a step and falls below 1 after 39 steps,
  // so 60 are enough to reach the snap to the target.
  for (int i = 0; i < 60; ++i) scoreInfo.Step(10000.0f);
  EXPECT_EQ(scoreInfo.DispValue, 10000.0f) << "within 1, exactly the target";

  auto& combo = static_cast<ComboObject&>(*ui.CenterInfo());
  combo.Show(0);
  EXPECT_FALSE(combo.ComboText->Enabled()) << "no 0 is shown";
  combo.Show(12);
  EXPECT_TRUE(combo.ComboText->Enabled());
  EXPECT_EQ(combo.ComboText->GetText(), "12");

  // The gauge's count and which of over and less shows.
  GaugeObject& gauge = *ui.GaugeInfo();
  // A copy, so that the counts set below leave the play's own gauge alone.
  PlayGauge copy(*sequence->Gauge);
  const int required = copy.RequireCount();
  struct Row {
    int count;
    const char* text;
    bool over;
  };
  // Reaching the required count exactly is already over; one fewer is less. The first two rows
  // have no text because their count depends on the chart. The last two compare with the
  // requirement themselves, and 7 shows the padding to two digits.
  for (const Row& row : {Row{required, nullptr, true}, Row{required - 1, nullptr, false}, Row{7, "07", 7 >= required},
                         Row{12, "12", 12 >= required}}) {
    copy.Count = row.count;
    gauge.Show(copy);
    EXPECT_EQ(gauge.OverObject->ActiveSelf(), row.over) << row.count;
    EXPECT_EQ(gauge.LessObject->ActiveSelf(), !row.over) << row.count;
    if (row.text) {
      EXPECT_EQ(gauge.GaugeCountText->GetText(), row.text);
    }
  }

  // Skill counters: a used-up Guard keeps its place with its texts off; Death shows 0.
  Skill::SkillGuard guard;
  Skill::SkillDeath death;
  guard.Count = 2;
  death.Count = 0;
  ui.GuardParam->Initialize(&guard);
  ui.DeathParam->Initialize(&death);
  EXPECT_TRUE(ui.GuardParam->gameObject()->ActiveSelf());
  EXPECT_EQ(ui.GuardParam->ValueText->GetText(), "2");
  EXPECT_EQ(ui.DeathParam->ValueText->GetText(), "0");
  SaveScreenshot("play-hud-skill-counters");
  // Initialize is not called again: the view follows the skill object it was given and picks up
  // the new count when the frame is stepped.
  guard.Count = 0;
  Step();
  EXPECT_TRUE(ui.GuardParam->gameObject()->ActiveSelf());
  EXPECT_FALSE(ui.GuardParam->LabelText->Enabled());
  EXPECT_FALSE(ui.GuardParam->ValueText->Enabled());
  // Null takes the skill away and hides the counter. It also detaches the views from guard and
  // death, which are locals of this test.
  ui.GuardParam->Initialize(nullptr);
  ui.DeathParam->Initialize(nullptr);
  EXPECT_FALSE(ui.GuardParam->gameObject()->ActiveSelf());
  EXPECT_FALSE(ui.DeathParam->gameObject()->ActiveSelf());

  // The counters' row above the safe area.
  EXPECT_EQ(ui.SkillParamsBottomPadding(0), 20);
  EXPECT_EQ(ui.SkillParamsBottomPadding(10), 10);
  // The three results fit 20 less the inset, held at -20: 20 - 0 = 20, 20 - 10 = 10, while 20 - 48
  // would be -28.
  EXPECT_EQ(ui.SkillParamsBottomPadding(48), -20);

  // A second last-note banner (after a retry) is as large as the first.
  PlayScene::LastNoteEffect& lastNote = *ui.FullComboEffect;
  lastNote.Play(false);
  const engine::Vector2 main = lastNote.MainImage->rectTransform()->SizeDelta();
  const engine::Vector2 sub = lastNote.SubImage->rectTransform()->SizeDelta();
  EXPECT_EQ(lastNote.MainImage->GetSprite(), lastNote.FullComboSprite);
  // The size comes from the sprite, at one and a half times its width. Scaling the current size
  // instead would grow with each showing: 400 would become 600, then 900.
  EXPECT_FLOAT_EQ(main.x, lastNote.FullComboSprite->rect.width * 1.5f);
  lastNote.Play(false);
  EXPECT_EQ(lastNote.MainImage->rectTransform()->SizeDelta(), main);
  EXPECT_EQ(lastNote.SubImage->rectTransform()->SizeDelta(), sub);

  // The cut-in's lines.
  PlayScene::StartCutIn& cutIn = *ui.StartCutIn;
  // The first argument is the boost, the second the required gauges. A boost of 0 hides the whole
  // skill line instead of showing +0.
  cutIn.SetParameters(0, 3);
  EXPECT_FALSE(cutIn.SkillObject->ActiveSelf());
  EXPECT_EQ(cutIn.GaugeCountText->GetText(), "x3");
  cutIn.SetParameters(12, 4);
  EXPECT_TRUE(cutIn.SkillObject->ActiveSelf());
  EXPECT_EQ(cutIn.SkillParamText->GetText(), "Boost +12pt");
  EXPECT_EQ(cutIn.GaugeCountText->GetText(), "x4");
}

TEST_F(PlayHudFromContent, AFailedPlayShowsTheFailedBannerAndTheJudgeTextSkinNoneShowsNoWords) {
  // Chosen before the scene opens, so the play starts with this skin.
  UserData::Config()->Graphic.JudgeTextSkinID = ID::JudgeTextSkinID::None;
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false);
  ASSERT_TRUE(sequence);
  UIManager& ui = *UIManager::Ins();
  JudgeTextFx& judgeText = *JudgeTextFx::Ins();
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  // Untouched notes miss; none of them pops up a word.
  const PlayScore& score = *PlayScore::Ins();
  // Five misses give the words enough occasions to appear; an empty pool before any judgement
  // would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return score.Counter.GetTotal(ID::JudgeID::Miss) >= 5; }, 60 * 30));
  EXPECT_TRUE(judgeText.Pool().RentObjects().empty());
  EXPECT_FALSE(ui.FullComboEffect->IsPlaying());

  ASSERT_TRUE(RunUntil(*sequence, State::EndEffect, 60 * 60));
  EXPECT_FALSE(ui.FullComboEffect->IsPlaying()) << "no full combo, no last-note banner";
  // The result banner plays after a failed play as well; IsComplete tells the two outcomes apart.
  EXPECT_TRUE(ui.PlayResult->IsPlaying());
  EXPECT_FALSE(ui.PlayResult->IsComplete());
  Step(50);
  engine::GameObject* banner = ui.PlayResult->Animator->gameObject();
  // Both outcomes are children of the one banner object, so the test checks that the right one is
  // on and also that the other is off.
  EXPECT_TRUE(banner->transform()->Find("Failed")->gameObject()->ActiveSelf());
  EXPECT_FALSE(banner->transform()->Find("Complete")->gameObject()->ActiveSelf());
  SaveScreenshot("play-hud-failed");
  ASSERT_TRUE(StepUntil([&] { return sequence->IsDone(); }, 60 * 5));
  // Failing still leads to the result screen; the SongSelect code belongs to leaving through the
  // pause dialog.
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::Result);
}

}  // namespace
