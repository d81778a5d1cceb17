// Flicks, slides and measure lines in the running play scene over the built
// content: what they look like on the field.
#include <gtest/gtest.h>

#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "play/notes/FlickNotePlayer.h"
#include "play/notes/SlideNotePlayer.h"
#include "play/sequence/PlaySequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;

class NotesInPlayFromContent : public tw::test::GameTest {
 protected:
  PlaySequence* OpenPlay(const char* song, ID::DifficultID::Enum difficulty, bool isAuto) {
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = difficulty;
    resources.IsAuto = isAuto;
    if (!OpenScene(Flow::Play)) return nullptr;
    return PlaySequence::Ins();
  }
};

TEST_F(NotesInPlayFromContent, ScreenshotsShowFlicksAndSlideBands) {
  PlaySequence* sequence = OpenPlay("u001", ID::DifficultID::Enum::Hard, true);
  ASSERT_TRUE(sequence);
  ::ScorePlayer& player = *sequence->ScorePlayer;
  ASSERT_TRUE(StepUntil([&] { return player.FlickPlayer->ActiveNoteCount() >= 2; }, 60 * 60));
  Step(20);
  SaveScreenshot("play-flicks");
  ASSERT_TRUE(StepUntil([&] { return player.SlidePlayer->ActiveNoteCount() >= 1; }, 60 * 60));
  Step(60);
  SaveScreenshot("play-slides-1");
  Step(60);
  SaveScreenshot("play-slides-2");
  Step(40);
  SaveScreenshot("play-slides-3");
  Step(40);
  SaveScreenshot("play-slides-3");
  for (Score::Objects::SlideNote* slide : player.SlidePlayer->ActiveObjects()) {
    printf("slide %zu markers, pool %d\n", slide->VertexObjectList.size(), player.SlidePlayer->VertexPool.RentCount());
    for (auto* m : slide->VertexObjectList) {
      auto p = m->transform()->Position();
      printf(" overall %f now %f start %f grid %d ", m->ScoreData->OverallSecond(), player.Second, slide->ScoreSecond(), m->ScoreData->Grid());
      printf(" active %d enabled %d pos %f %f %f reached %d sprite %p\n", m->gameObject()->ActiveInHierarchy(), m->BaseRenderer->Enabled(), p.x, p.y, p.z, m->IsReached, (void*)m->BaseRenderer->sprite.get());
    }
  }
}

}  // namespace
