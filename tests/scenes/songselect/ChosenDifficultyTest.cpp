// Song select marks the difficulty it shows: the chosen difficulty's button
// carries a white frame and no other button does, in the phone column and
// in the tablet row; touching another button moves the frame there, and the
// next visit opens with the frame on the difficulty chosen last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/DifficultID.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/title/TitleSequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using ID::DifficultID;
using SongSelect::DifficultSelectorLine;

struct Screen {
  int width, height;
  bool tablet;
};

class ChosenDifficulty : public tw::test::GameTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The demo's u003 has no preview sheet of its own.
    AllowLog("cue sheet u003p failed to load");
    engine::RenderSystem::Get().SetScreenSize(GetParam().width, GetParam().height);
  }

  bool HomeShown() {
    const bool shown = StepUntil([] {
      return SequenceManager::Ins()->State() == Flow::Home && HomeScene::HomeSequence::Ins() &&
             HomeScene::HomeSequence::Ins()->IsTransitinalable();
    });
    Step(60);
    return shown;
  }
  SongSelectSequence* SongSelectShown() {
    const bool shown = StepUntil([] {
      return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone() &&
             SongSelectSequence::Ins() && SongSelectSequence::Ins()->State() == SongSelectSequence::eState::Display;
    });
    Step(30);
    return shown ? SongSelectSequence::Ins() : nullptr;
  }

  static std::vector<DifficultSelectorLine*> Buttons() {
    std::vector<DifficultSelectorLine*> lines;
    for (const auto& line : SongSelectSequence::Ins()->DifficultSelector()->LineObjects)
      if (line) lines.push_back(line.Get());
    return lines;
  }
  static DifficultSelectorLine* Button(DifficultID d) {
    for (DifficultSelectorLine* line : Buttons())
      if (line->DifficultIDValue() == d) return line;
    return nullptr;
  }

  // Which buttons carry the frame, by the objects and by the drawn frame:
  // just above the top edge of a button is white only where the frame is.
  void ExpectMarked(DifficultID chosen) {
    SCOPED_TRACE(std::string("chosen ") + chosen.EnumName());
    EXPECT_EQ(SongSelectSequence::Ins()->DifficultID(), chosen);
    std::shared_ptr<engine::Texture> frame = Capture();
    ASSERT_TRUE(frame);
    for (DifficultSelectorLine* line : Buttons()) {
      SCOPED_TRACE(line->DifficultIDValue().EnumName());
      const bool marked = line->DifficultIDValue() == chosen;
      ASSERT_TRUE(line->ChosenImage);
      EXPECT_EQ(line->ChosenImage->gameObject()->ActiveInHierarchy(), marked);
      engine::Vector3 corners[4];
      static_cast<engine::RectTransform*>(line->DifficultyButton->transform())->GetWorldCorners(corners);
      const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 0.4f);
      const int y = frame->Height() - 1 - static_cast<int>(corners[1].y + 1.0f);
      const engine::Color32 px = frame->GetPixel(x, y);
      const bool white = px.r > 225 && px.g > 225 && px.b > 225;
      EXPECT_EQ(white, marked) << "pixel " << x << "," << y << " = " << int(px.r) << "," << int(px.g) << "," << int(px.b);
    }
  }
};

TEST_P(ChosenDifficulty, TheFrameFollowsTheTouchesAndTheNextVisit) {
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  TapAt({GetParam().width / 2.0f, GetParam().height / 2.0f});
  ASSERT_TRUE(HomeShown());
  TapControl(HomeScene::HomeSequence::Ins()->MusicButton.Get());
  SongSelectSequence* select = SongSelectShown();
  ASSERT_TRUE(select);
  EXPECT_EQ(SongSelectSequence::IsTabletLayout(), GetParam().tablet);
  ExpectMarked(DifficultID::Easy);

  for (const DifficultID d : {DifficultID::Hard, DifficultID::Awake, DifficultID::Normal}) {
    ASSERT_TRUE(Button(d));
    TapControl(Button(d)->DifficultyButton.Get());
    Step(10);
    ExpectMarked(d);
  }
  SaveScreenshot(std::string("songselect-chosen-normal-") + std::to_string(GetParam().width) + "x" +
                 std::to_string(GetParam().height));

  TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
  ASSERT_TRUE(HomeShown());
  TapControl(HomeScene::HomeSequence::Ins()->MusicButton.Get());
  ASSERT_TRUE(SongSelectShown());
  ExpectMarked(DifficultID::Normal);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChosenDifficulty,
                         ::testing::Values(Screen{1280, 720, false}, Screen{1024, 768, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.tablet ? "tablet" : "phone"; });

}  // namespace
