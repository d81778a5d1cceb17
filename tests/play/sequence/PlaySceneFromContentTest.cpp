// The play scene as the game runs it: started like the executable over the
// built content, opened through the scene flow and the loading manager on a
// demo chart, played headless frame by frame.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Time.h"
#include "engine/debugui/DebugUI.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "play/note/INoteBase.h"
#include "play/notes/TapNotePlayer.h"
#include "play/score/raw/Tap.h"
#include "play/sequence/IPlayPresentation.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "play/sequence/ScorePlayer.h"
#include "play/stage/JudgePointFx.h"
#include "save/result/ScoreResult.h"
#include "tests/support/GameTest.h"

namespace {

using State = PlaySequence::eState;
using Flow = SequenceManager::eState;

// The presentation's answers the sequence waits for, set by the test.
class ScriptedPresentation : public IPlayPresentation {
 public:
  int pauseDialogs = 0;
  bool dialogDone = false;
  PauseExit exitCode = PauseExit::Resume;

  void OpenPauseDialog() override {
    ++pauseDialogs;
    dialogDone = false;
  }
  bool IsPauseDialogDone() const override { return dialogDone; }
  PauseExit PauseDialogExitCode() const override { return exitCode; }
  void Answer(PauseExit code) {
    exitCode = code;
    dialogDone = true;
  }
};

class PlaySceneFromContent : public tw::test::GameTest {
 protected:
  void TearDown() override {
    IPlayPresentation::Uninstall(&presentation);
    GameTest::TearDown();
  }
  // Steps until the sequence is in the state (and the clock has run a while when Play).
  bool RunUntil(PlaySequence& sequence, State state, int limit = 60 * 10) {
    return StepUntil([&] { return sequence.State() == state; }, limit);
  }

  struct Judged {
    Score::Objects::INoteBase* note;
    ID::NoteID kind;
    ID::JudgeID grade;
    float gap;
    int frame;
  };

  // The song and difficulty as song select leaves them, then the play scene
  // through the flow; the sequence's judgements are recorded from its creation.
  // With scripted, the test answers for the presentation from then on.
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty, bool isAuto, bool scripted = false) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = isAuto;
    if (!OpenScene(Flow::Play)) return nullptr;
    if (scripted) IPlayPresentation::Install(&presentation);
    PlaySequence* sequence = PlaySequence::Ins();
    if (!sequence) return nullptr;
    sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
          judged.push_back({note, note->NoteID(), grade, gap, engine::Time::FrameCount()});
        });
    return sequence;
  }

  std::vector<Judged> judged;
  ScriptedPresentation presentation;
};

TEST_F(PlaySceneFromContent, AnAutoPlayRunsFromTheCutInToTheEndAndJudgesEveryNoteOnce) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Normal, true);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(SceneResources::Ins()->IsScoreLoaded());
  const Score::Header& header = *SceneResources::Ins()->Header();

  // Every state the sequence enters from here on.
  std::vector<State> states{sequence->State()};
  sequence->AddEnter(engine::Action([&] { states.push_back(sequence->State()); }), false);
  ASSERT_TRUE(StepUntil([&] { return sequence->IsDone(); }, 60 * 90)) << "the play ends";
  EXPECT_EQ(states, (std::vector<State>{State::StartEffect, State::Play, State::EndEffect, State::Done}));
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::Result);

  // Every judgement of the chart once: per note kind as many as the header counts.
  std::map<int, int> byKind;
  for (const Judged& j : judged) {
    ++byKind[j.kind.IntValue()];
    EXPECT_EQ(j.gap, 0.0f);
    EXPECT_TRUE(j.grade.IsJust());
  }
  for (ID::NoteID kind : {ID::NoteID::Tap, ID::NoteID::Flick, ID::NoteID::Slide})
    EXPECT_EQ(byKind[kind.IntValue()], (*header.JudgeCount)[static_cast<size_t>(kind.IntValue())]) << kind.EnumName();
  // Within a frame in the players' order: taps, then flicks, then slides.
  auto rank = [](ID::NoteID kind) { return kind == ID::NoteID::Tap ? 0 : kind == ID::NoteID::Flick ? 1 : 2; };
  for (size_t i = 1; i < judged.size(); ++i) {
    if (judged[i].frame != judged[i - 1].frame) continue;
    EXPECT_LE(rank(judged[i - 1].kind), rank(judged[i].kind)) << i;
  }
  const PlayScore& score = *PlayScore::Ins();
  EXPECT_EQ(score.MaxCombo, header.JudgeCountTotal());
  EXPECT_TRUE(score.Counter.IsAllPerfect());
  EXPECT_EQ(sequence->CurrentResult ? sequence->CurrentResult->Score : -1, score.Counter.Score());
}

TEST_F(PlaySceneFromContent, PauseHoldsTheClockAndResumeGoesOnAfterASecond) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false, true);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  Step(120);
  ::ScorePlayer& clock = *sequence->ScorePlayer;
  sequence->Pause();
  EXPECT_EQ(sequence->State(), State::Pause);
  Step();
  EXPECT_EQ(presentation.pauseDialogs, 1) << "the pause's first step";
  EXPECT_TRUE(clock.IsPause());
  const float held = clock.Second;
  Step(30);
  EXPECT_EQ(clock.Second, held) << "the clock stands while the dialog is up";
  sequence->Pause();
  EXPECT_EQ(presentation.pauseDialogs, 1) << "a second pause while paused does nothing";

  presentation.Answer(IPlayPresentation::PauseExit::Resume);
  Step(59);
  EXPECT_EQ(sequence->State(), State::Pause) << "a second passes before the play goes on";
  EXPECT_EQ(clock.Second, held);
  ASSERT_TRUE(StepUntil([&] { return sequence->State() == State::Play; }, 5));
  EXPECT_FALSE(clock.IsPause());
  Step(10);
  EXPECT_GT(clock.Second, held);
}

TEST_F(PlaySceneFromContent, RetryStartsTheCutInAgainWithNothingCounted) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false, true);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  // Untouched notes miss until the first few have been judged.
  ASSERT_TRUE(StepUntil([&] { return judged.size() >= 3; }, 60 * 20));
  const PlayScore& score = *PlayScore::Ins();
  EXPECT_GT(score.Counter.GetTotal(ID::JudgeID::Miss), 0);
  int restarts = 0;
  sequence->OnRestart += engine::Action([&] { ++restarts; });

  sequence->Pause();
  Step(2);
  presentation.Answer(IPlayPresentation::PauseExit::Retry);
  Step();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(sequence->State(), State::StartEffect);
  EXPECT_EQ(score.Combo, 0);
  EXPECT_EQ(score.MaxCombo, 0);
  for (ID::JudgeID grade : {ID::JudgeID::Miss, ID::JudgeID::Near, ID::JudgeID::Just, ID::JudgeID::JustPlus})
    EXPECT_EQ(score.Counter.GetTotal(grade), 0);
  EXPECT_EQ(sequence->Gauge->Count, 0);
  EXPECT_FALSE(sequence->Gauge->IsDeath);
  EXPECT_EQ(sequence->ScorePlayer->State(), ScorePlayerBase::eState::Idle);
  EXPECT_FALSE(sequence->ScorePlayer->IsPause());

  // The play runs again from its start, counting from nothing.
  const size_t before = judged.size();
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  EXPECT_EQ(restarts, 1) << "raised once";
  ASSERT_TRUE(StepUntil([&] { return judged.size() > before; }, 60 * 20));
  EXPECT_EQ(score.Counter.GetTotal(ID::JudgeID::Miss), 1) << "counting from nothing";
}

TEST_F(PlaySceneFromContent, ExitFromThePauseDialogGoesToSongSelectAndSavesNothing) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false, true);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  Step(60);
  const std::map<std::string, std::string> before = DataFiles();
  const std::string analytics = "Analytics/events.jsonl";

  sequence->Pause();
  Step(2);
  presentation.Answer(IPlayPresentation::PauseExit::Exit);
  Step();
  EXPECT_EQ(sequence->State(), State::Done);
  EXPECT_EQ(sequence->ExitCode, PlaySequence::eExitCode::SongSelect);
  EXPECT_EQ(sequence->CurrentResult, nullptr) << "no result is made";
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone(); }))
      << "the flow goes back to song select";
  EXPECT_FALSE(PlaySequence::Ins()) << "the play scene is gone";

  std::map<std::string, std::string> after = DataFiles();
  // Only the analytics log has one more line: the play's end, as a quit.
  ASSERT_TRUE(after.count(analytics));
  const std::string added = after[analytics].substr(before.count(analytics) ? before.at(analytics).size() : 0);
  EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
  EXPECT_NE(added.find("level_quit"), std::string::npos) << added;
  after.erase(analytics);
  std::map<std::string, std::string> expected = before;
  expected.erase(analytics);
  EXPECT_EQ(after, expected) << "every save file byte for byte as before";
}

TEST_F(PlaySceneFromContent, ComingBackFromTheBackgroundPausesOnlyAPlayThatRuns) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false, true);
  ASSERT_TRUE(sequence);
  ISongPlayer* audio = sequence->ScorePlayer->Source.get();
  ASSERT_TRUE(audio);
  // During the cut-in: the song is not paused afterwards and no dialog opens.
  ASSERT_EQ(sequence->State(), State::StartEffect);
  runtime->SendApplicationPause(true);
  runtime->SendApplicationPause(false);
  EXPECT_EQ(sequence->State(), State::StartEffect);
  EXPECT_EQ(presentation.pauseDialogs, 0);
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->State() == ScorePlayerBase::eState::Playing; }, 600));
  Step(30);
  EXPECT_FALSE(audio->IsPaused());

  // During the play: away pauses the song, back opens the pause dialog.
  runtime->SendApplicationPause(true);
  EXPECT_TRUE(audio->IsPaused());
  EXPECT_EQ(sequence->State(), State::Play) << "going away changes no state";
  runtime->SendApplicationPause(false);
  EXPECT_EQ(sequence->State(), State::Pause);
  EXPECT_TRUE(sequence->ScorePlayer->IsPause());
  EXPECT_TRUE(audio->IsPaused()) << "held by the pause";
  Step();
  EXPECT_EQ(presentation.pauseDialogs, 1);
}

TEST_F(PlaySceneFromContent, ScreenshotsShowTheLanesTheJudgeLineAndMovingNotes) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Hard, true);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->Second > 12.0f; }, 60 * 20));
  const std::shared_ptr<engine::Texture> first = Capture();
  SaveScreenshot("play-running-1");
  Step(60);
  const std::shared_ptr<engine::Texture> second = Capture();
  SaveScreenshot("play-running-2");
  ASSERT_EQ(first->Width(), kWidth);

  // Not blank: many colours over the frame.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < kHeight; y += 8)
    for (int x = 0; x < kWidth; x += 8) {
      const engine::Color32 c = first->GetPixel(x, y);
      colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 50u);

  // The field's middle band (the lanes, where the notes run) changes within a
  // second; the corners (the background) hardly do.
  auto changed = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) {
        const engine::Color32 a = first->GetPixel(x, y), b = second->GetPixel(x, y);
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++n;
      }
    return n;
  };
  EXPECT_GT(changed(kWidth / 2 - 200, kHeight / 4, kWidth / 2 + 200, kHeight * 3 / 4), 200) << "notes moved";
}

TEST_F(PlaySceneFromContent, HitsRaiseBurstsAndPillarsThatARetryTakesBack) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, true, true);
  ASSERT_TRUE(sequence);
  JudgePointFx& fx = *JudgePointFx::Ins();
  using Kind = JudgePointFx::FxKind;
  auto rented = [&](Kind kind) { return fx.ParticlePool(kind).RentObjects().size(); };
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  // Auto play touches nothing: no touch bursts, even with a finger down.
  Input().Down(0, {640, 300});
  bool burst = false, pillar = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        burst = burst || rented(Kind::TapGreat) > 0;
        pillar = pillar || !fx.PillerPool().RentObjects().empty();
        EXPECT_EQ(rented(Kind::TouchPoint), 0u);
        return burst && pillar && judged.size() >= 3;
      },
      60 * 20));
  Input().Up(0, {640, 300});
  SaveScreenshot("play-hit-effects");

  sequence->Pause();
  Step(2);
  presentation.Answer(IPlayPresentation::PauseExit::Retry);
  int restarts = 0;
  sequence->OnRestart += engine::Action([&] { ++restarts; });
  Step();
  ASSERT_EQ(restarts, 1);
  EXPECT_TRUE(fx.PillerPool().RentObjects().empty());
  for (Kind kind : {Kind::TouchPoint, Kind::TapGreat, Kind::TapGood, Kind::TapBad}) EXPECT_EQ(rented(kind), 0u);
}

TEST_F(PlaySceneFromContent, ATouchInAPlayedGameRaisesATouchBurst) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false);
  ASSERT_TRUE(sequence);
  ASSERT_TRUE(RunUntil(*sequence, State::Play));
  Step(30);
  JudgePointFx& fx = *JudgePointFx::Ins();
  const size_t before = fx.ParticlePool(JudgePointFx::FxKind::TouchPoint).RentObjects().size();
  Input().Down(0, {640, 200}).Wait(3).Up(0, {640, 200});
  Step();
  EXPECT_EQ(fx.ParticlePool(JudgePointFx::FxKind::TouchPoint).RentObjects().size(), before + 1);
  Step(5);
}

// A debug window over a lane keeps the presses made on it from the play: a
// finger landing on the window at a tap's time judges nothing (the tap then
// passes as a miss); with the window moved beside the next tap, the same
// press judges that tap.
TEST_F(PlaySceneFromContent, APressOnADebugWindowJudgesNothingAndOneBesideItJudges) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Easy, false);
  ASSERT_TRUE(sequence && sequence->ScorePlayer && sequence->ScorePlayer->TapPlayer);
  // Two standard taps far enough apart for the window to move between them.
  std::vector<const Score::Raw::Tap*> taps;
  for (const auto& tap : sequence->ScorePlayer->TapPlayer->Datas()) {
    if (!tap->IsStandard() || (!taps.empty() && tap->Second() < taps.back()->Second() + 1.0f)) continue;
    taps.push_back(tap.get());
    if (taps.size() == 2) break;
  }
  ASSERT_EQ(taps.size(), 2u);

  // The window's centre in screen pixels (y up); the GUI places from the top.
  engine::Vector2 windowAt{0, 0};
  const int window = engine::DebugUI::Get().AddWindow("Lane tools", [&] {
    ImGui::SetWindowSize(ImVec2(160, 80), ImGuiCond_Always);
    ImGui::SetWindowPos(ImVec2(windowAt.x - 80, kHeight - windowAt.y - 40), ImGuiCond_Always);
    ImGui::TextUnformatted("debug");
  });
  struct Case {
    const char* name;
    bool onWindow;
  };
  const Case cases[] = {{"on the window", true}, {"beside the window", false}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].name);
    const Score::Raw::Tap& tap = *taps[i];
    // The middle of the tap's hit area as far as it is on screen (it reaches below).
    const engine::Rect& area = tap.WorldRect;
    const engine::Vector2 press{area.center().x, (std::max(area.yMin(), 0.0f) + area.yMax()) / 2};
    const float aside = press.x < kWidth / 2.0f ? 300.0f : -300.0f;
    windowAt = cases[i].onWindow ? press : engine::Vector2{press.x + aside, press.y};
    ASSERT_TRUE(StepUntil([&] { return sequence->ScorePlayer->Second >= tap.Second() - 0.04f; }, 60 * 30));
    if (cases[i].onWindow) SaveScreenshot("play-debug-window-over-a-lane");
    judged.clear();
    Input().Down(0, press).Wait(2).Up(0, press);
    Step(6);
    auto byThisTap = [&](const Judged& j) { return j.note->ScoreSecond() == tap.Second(); };
    const auto hit = std::find_if(judged.begin(), judged.end(), byThisTap);
    if (cases[i].onWindow) {
      EXPECT_EQ(hit, judged.end()) << "the press was the window's";
      ASSERT_TRUE(StepUntil([&] { return std::any_of(judged.begin(), judged.end(), byThisTap); }, 60 * 2));
      EXPECT_EQ(std::find_if(judged.begin(), judged.end(), byThisTap)->grade, ID::JudgeID::Miss);
    } else {
      ASSERT_NE(hit, judged.end()) << "the press beside the window judged the tap";
      EXPECT_NE(hit->grade, ID::JudgeID::Miss);
    }
  }
  engine::DebugUI::Get().RemoveWindow(window);
}

}  // namespace
