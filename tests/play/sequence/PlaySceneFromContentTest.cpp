// The play scene as the game runs it: started like the executable over the
// built content, opened through the scene flow and the loading manager on a
// demo chart, played headless frame by frame.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "play/note/INoteBase.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "save/result/ScoreResult.h"
#include "tests/support/GameTest.h"

namespace {

using State = PlaySequence::eState;
using Flow = SequenceManager::eState;

class PlaySceneFromContent : public tw::test::GameTest {
 protected:
  struct Judged {
    Score::Objects::INoteBase* note;
    ID::NoteID kind;
    ID::JudgeID grade;
    float gap;
    int frame;
  };

  // The song and difficulty as song select leaves them, then the play scene
  // through the flow; the sequence's judgements are recorded from its creation.
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty, bool isAuto) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = isAuto;
    if (!OpenScene(Flow::Play)) return nullptr;
    PlaySequence* sequence = PlaySequence::Ins();
    if (!sequence) return nullptr;
    sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
        [this](Score::Objects::INoteBase* note, ID::JudgeID grade, float gap) {
          judged.push_back({note, note->NoteID(), grade, gap, engine::Time::FrameCount()});
        });
    return sequence;
  }

  std::vector<Judged> judged;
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
  const PlayScore& score = *PlayScore::Ins();
  EXPECT_EQ(score.MaxCombo, header.JudgeCountTotal());
  EXPECT_TRUE(score.Counter.IsAllPerfect());
  EXPECT_EQ(sequence->CurrentResult ? sequence->CurrentResult->Score : -1, score.Counter.Score());
}

}  // namespace
