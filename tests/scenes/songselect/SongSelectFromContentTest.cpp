// Song select as the game runs it: started like the executable over the
// built content, opened through the scene flow, used by touches at the
// controls' screen positions. The demo catalogue lists u001, u002 and u003
// (Hard locked, Awake locked and secret); u003 has no preview sheet.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/audio/SongPreviewPlayer.h"
#include "flow/audio/SoundManager.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/SceneID.h"
#include "play/sequence/PlaySequence.h"
#include "save/userdata/MiscData.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelectSlider.h"
#include "scenes/songselect/SongSelector.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using State = SongSelectSequence::eState;
using ID::DifficultID;
using ID::SongID;

class SongSelectFromContent : public tw::test::GameTest {
 protected:
  void TearDown() override {
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
    GameTest::TearDown();
  }
  SongSelectSequence* Open() {
    if (!OpenScene(Flow::SongSelect)) return nullptr;
    SongSelectSequence* sequence = SongSelectSequence::Ins();
    if (!sequence || !StepUntil([&] { return sequence->State() == State::Display; }, 600)) return nullptr;
    Step(30);
    return sequence;
  }
  static SongSelect::SongSelector& Selector() { return *SongSelect::SongSelector::Ins(); }
  static SongSelect::SongInfo& Panel() { return *SongSelect::SongInfo::Ins(); }
  // The shown difficulty button of a difficulty.
  static SongSelect::DifficultSelectorLine* Button(SongSelectSequence& sequence, DifficultID d) {
    for (const auto& line : sequence.DifficultSelector()->LineObjects)
      if (line && line->DifficultIDValue() == d) return line.Get();
    return nullptr;
  }
  void TapDifficulty(SongSelectSequence& sequence, DifficultID d) {
    SongSelect::DifficultSelectorLine* button = Button(sequence, d);
    ASSERT_TRUE(button);
    TapControl(button);
  }
  // One line's pitch upwards: the next song comes to the highlight.
  void ScrollToNext() {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(Selector().Slider->transform())->GetWorldCorners(corners);
    const float x = (corners[0].x + corners[2].x) / 2;
    const float pitch = Selector().Slider->axisSize() * static_cast<float>(kHeight) / 1080.0f;
    const engine::Vector2 from{x, corners[0].y + 150}, to{x, corners[0].y + 150 + pitch * 0.8f};
    Input().Drag(0, from, to, 10).Wait().Up(0, to).Wait();
    Step(40);
  }
  // Taps the play button and waits for the scene to finish.
  bool Decide(SongSelectSequence& sequence) {
    TapControl(Panel().PlayButton.Get());
    return StepUntil([&] { return !SongSelectSequence::Ins() || sequence.IsDone(); }, 120);
  }
  static bool PreviewPlays(SongID song) {
    return SongPreviewPlayer::Ins() && SongPreviewPlayer::Ins()->PlayingSongID == song;
  }
};

TEST_F(SongSelectFromContent, APlayerScrollsPicksADifficultyHearsThePreviewAndPlaysThatChart) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // A first visit: the first song at Easy, its preview after the settling wait.
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Easy));
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u001); }, 120)) << "the preview of u001 plays";
  SaveScreenshot("songselect-u001-easy");

  ScrollToNext();
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  ASSERT_TRUE(StepUntil([] { return PreviewPlays(SongID::u002); }, 120)) << "the preview follows the list";

  TapDifficulty(*sequence, DifficultID::Hard);
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Hard));
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  EXPECT_EQ(Panel().HighScoreText->GetText(), SongSelect::SongInfo::NoScoreText);
  SaveScreenshot("songselect-u002-hard");

  ASSERT_TRUE(Decide(*sequence));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Play);
  EXPECT_EQ(SceneResources::Ins()->SongID, SongID(SongID::u002));
  EXPECT_EQ(SceneResources::Ins()->DifficultID, DifficultID(DifficultID::Hard));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedSongID(), SongID(SongID::u002));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedDifficultID(), DifficultID(DifficultID::Hard));

  // The flow follows the exit code into the play of that chart.
  ASSERT_TRUE(StepUntil([] { return PlaySequence::Ins() && !PlaySequence::Ins()->IsLoading(); }, 60 * 20));
  PlaySequence* play = PlaySequence::Ins();
  EXPECT_EQ(play->SongID, SongID(SongID::u002));
  EXPECT_EQ(play->DifficultID, DifficultID(DifficultID::Hard));
  EXPECT_TRUE(SceneResources::Ins()->IsScoreLoaded());
  EXPECT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Play; }, 60));
}

TEST_F(SongSelectFromContent, TheNextVisitStartsAtTheLastSelection) {
  UserDatas::MiscData::LastSelectedSongID(SongID::u002);
  UserDatas::MiscData::LastSelectedDifficultID(DifficultID::Normal);
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u002));
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Normal));
  EXPECT_EQ(Selector().Slider->Index, 1);
}

TEST_F(SongSelectFromContent, BackGoesHomeAndKeepsTheHighlightedChoice) {
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  ScrollToNext();
  TapControl(Panel().BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 60));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Home);
  EXPECT_EQ(UserDatas::MiscData::LastSelectedSongID(), SongID(SongID::u002));
  EXPECT_EQ(UserDatas::MiscData::LastSelectedDifficultID(), DifficultID(DifficultID::Easy));
  // The flow asks for the home scene.
  ASSERT_TRUE(StepUntil([] { return LoadingManager::Ins()->SceneID == ID::SceneID::Home; }, 120));
}

TEST_F(SongSelectFromContent, BackInAnOrdealGoesToTheMapAndEndsTheOrdeal) {
  SceneResources::Ins()->OrdealID = ID::OrdealID::Main01_Song01;
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  // Only the ordeal's song, at its highest difficulty; the bonus labels show.
  EXPECT_EQ(sequence->SongID(), SongID(SongID::u001));
  EXPECT_EQ(sequence->DifficultID(), DifficultID(DifficultID::Hard));
  EXPECT_EQ(Selector().SongFolder.DisplayKeys.size(), 1u);
  EXPECT_TRUE(Panel().OrdealObject->ActiveSelf());
  struct Bonus {
    DifficultID::Enum difficulty;
    const char* text;
  };
  for (Bonus b : {Bonus{DifficultID::Easy, nullptr},
                  Bonus{DifficultID::Normal, SongSelect::DifficultSelectorLine::NormalBonusText},
                  Bonus{DifficultID::Hard, SongSelect::DifficultSelectorLine::HighBonusText},
                  Bonus{DifficultID::Awake, SongSelect::DifficultSelectorLine::HighBonusText}}) {
    engine::Text* label = Button(*sequence, b.difficulty)->TpBonusText.Get();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->gameObject()->ActiveSelf(), b.text != nullptr) << DifficultID(b.difficulty).EnumName();
    if (b.text) {
      EXPECT_EQ(label->GetText(), b.text);
    }
  }
  SaveScreenshot("songselect-ordeal");
  TapControl(Panel().BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !SongSelectSequence::Ins() || sequence->IsDone(); }, 60));
  EXPECT_EQ(sequence->ExitCode, SongSelectSequence::eExitCode::Map);
  EXPECT_FALSE(SceneResources::Ins()->OrdealID.IsValid());
  ASSERT_TRUE(StepUntil([] { return LoadingManager::Ins()->SceneID == ID::SceneID::Map; }, 120));
}

TEST_F(SongSelectFromContent, OpensTablet) {
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  SongSelectSequence* sequence = Open();
  ASSERT_TRUE(sequence);
  EXPECT_TRUE(SongSelectSequence::IsTabletLayout());
  EXPECT_TRUE(sequence->TabletDifficultSelector->gameObject()->ActiveSelf());
  EXPECT_FALSE(sequence->DefaultDifficultSelector->gameObject()->ActiveSelf());
  SaveScreenshot("songselect-tablet");
}

}  // namespace
