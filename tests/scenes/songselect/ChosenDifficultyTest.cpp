// How song select shows the chosen difficulty, in the phone column and in
// the tablet row: the difficulty buttons keep their own difficulty's sprite
// (none of them is marked), while every visible line of the song list takes
// the chosen difficulty's frame and level, and the panel's high score and
// jacket follow the choice. The next visit opens on the difficulty chosen
// last.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/DifficultID.h"
#include "save/result/ResultFiles.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelectSlider.h"
#include "scenes/songselect/SongSelector.h"
#include "scenes/songselect/SongSelectorLine.h"
#include "scenes/title/TitleSequence.h"
#include "tests/support/GameTest.h"

namespace {

using Flow = SequenceManager::eState;
using ID::DifficultID;
using ID::SongID;
using SongSelect::DifficultSelectorLine;
using SongSelect::SongSelector;
using SongSelect::SongSelectorLine;

struct Screen {
  int width, height;
  bool tablet;
};

// What the panel shows for the first song at a difficulty, with the best
// results the test saves before the visit.
struct Choice {
  DifficultID difficulty;
  const char* highScore;
};
const Choice kChoices[] = {
    {DifficultID::Hard, "0876543"},
    {DifficultID::Awake, SongSelect::SongInfo::NoScoreText},
    {DifficultID::Normal, "0000000"},
};

class ChosenDifficulty : public tw::test::GameTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The demo's u003 has no preview sheet of its own.
    AllowLog("cue sheet u003p failed to load");
    engine::RenderSystem::Get().SetScreenSize(GetParam().width, GetParam().height);
  }

  static void SaveBest(DifficultID d, int score, ID::PlayStateID status) {
    const UserDatas::ResultKey key(SongID::u001, d);
    std::shared_ptr<UserDatas::ScoreResult> result = UserDatas::ResultFiles::Ins().Load(key, true);
    ASSERT_TRUE(result);
    result->Score = score;
    result->StatusID = status;
    UserDatas::ResultFiles::Ins().Save(key);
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
  // The list lines in use, the highlighted one first.
  static std::vector<SongSelectorLine*> ListLines() {
    SongSelect::SongSelectSlider& slider = *SongSelector::Ins()->Slider;
    std::vector<SongSelectorLine*> lines;
    for (int i = 0; i < slider.DispObjectCount(); ++i) {
      SongSelectorLine* line = slider.Objects[static_cast<size_t>(i)].Get();
      if (!line || !line->gameObject()->ActiveInHierarchy()) continue;
      if (line->IsSelected)
        lines.insert(lines.begin(), line);
      else
        lines.push_back(line);
    }
    return lines;
  }

  // The colour a line frame of a difficulty draws in its left bar, with the
  // line's tint.
  static engine::Color32 BarColour(DifficultID d, engine::Color tint) {
    std::shared_ptr<engine::Sprite> sprite = SongSelector::LineFrameOf(d);
    if (!sprite || !sprite->texture) return {};
    const engine::Color32 c = sprite->texture->GetPixel(static_cast<int>(sprite->rect.x) + 11,
                                                        static_cast<int>(sprite->rect.y + sprite->rect.height / 2));
    auto mul = [](unsigned char v, float k) { return static_cast<unsigned char>(std::lround(v * k)); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), 255};
  }
  static int Distance(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  }

  // The whole scene shows the chosen difficulty: the lines by their
  // objects and the highlighted line by its drawn frame, the panel, and
  // the buttons unchanged.
  void ExpectShown(const Choice& choice) {
    const DifficultID chosen = choice.difficulty;
    SCOPED_TRACE(std::string("chosen ") + chosen.EnumName());
    EXPECT_EQ(SongSelectSequence::Ins()->DifficultID(), chosen);
    EXPECT_EQ(SongSelectSequence::Ins()->SongID(), SongID(SongID::u001));

    for (DifficultSelectorLine* button : Buttons()) {
      SCOPED_TRACE(std::string("button ") + button->DifficultIDValue().EnumName());
      ASSERT_TRUE(button->DifficultyButton && button->DifficultyButton->ActiveImage);
      EXPECT_EQ(button->DifficultyButton->ActiveImage->GetSprite().get(), SongSelector::DifficultFrameOf(button->DifficultIDValue()).get());
    }

    const std::vector<SongSelectorLine*> lines = ListLines();
    ASSERT_GE(lines.size(), 3u);
    ASSERT_TRUE(lines.front()->IsSelected);
    EXPECT_EQ(lines.front()->SongIDValue(), SongID(SongID::u001));
    for (SongSelectorLine* line : lines) {
      SCOPED_TRACE(std::string("line ") + line->SongIDValue().Title());
      EXPECT_EQ(line->DifficultIDValue(), chosen);
      ASSERT_TRUE(line->FrameImage);
      EXPECT_EQ(line->FrameImage->GetSprite().get(), SongSelector::LineFrameOf(chosen).get());
      EXPECT_EQ(line->LevelText->GetText(), line->SongIDValue().SongInfo()->GetDifficultyText(chosen));
    }

    // The highlighted line's left bar on screen has the chosen frame's colour
    // and none of the others'.
    std::shared_ptr<engine::Texture> frame = Capture();
    ASSERT_TRUE(frame);
    SongSelectorLine* highlighted = lines.front();
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(highlighted->FrameImage->transform())->GetWorldCorners(corners);
    const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * 11.0f / 770.0f);
    const int y = frame->Height() - 1 - static_cast<int>((corners[0].y + corners[1].y) / 2);
    const engine::Color32 px = frame->GetPixel(x, y);
    const engine::Color tint = highlighted->FrameImage->GetColor();
    for (int d = 0; d < DifficultID::Count(); ++d) {
      const DifficultID other(d);
      const engine::Color32 want = BarColour(other, tint);
      const int distance = Distance(px, want);
      if (other == chosen)
        EXPECT_LE(distance, 12) << "pixel " << x << "," << y;
      else
        EXPECT_GT(distance, 40) << "the drawn bar looks like " << other.EnumName() << "'s";
    }

    // The panel: the chosen chart's best score and its jacket, darkened
    // with the lock where the chart is locked.
    SongSelect::SongInfo& panel = *SongSelect::SongInfo::Ins();
    EXPECT_EQ(panel.HighScoreText->GetText(), choice.highScore);
    const bool locked = SongSelector::Ins()->SongFolder.ExistScore(SongID::u001, chosen) == SongFolder::eExist::Locked;
    EXPECT_EQ(panel.LockImage->gameObject()->ActiveSelf(), locked);
    EXPECT_EQ(panel.JacketImage->GetColor(), locked ? engine::Color(0.7f, 0.7f, 0.7f, 1) : engine::Color::White());
    EXPECT_EQ(panel.JacketButton->ActiveImage->GetSprite().get(), SongID(SongID::u001).GetJacket(chosen).get());
  }
};

TEST_P(ChosenDifficulty, TouchesChangeTheListsFramesAndThePanelAndTheNextVisitKeepsTheChoice) {
  ASSERT_TRUE(StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; }));
  SaveBest(DifficultID::Hard, 876543, ID::PlayStateID::FullCombo);
  SaveBest(DifficultID::Normal, 0, ID::PlayStateID::Complete);
  TapAt({GetParam().width / 2.0f, GetParam().height / 2.0f});
  ASSERT_TRUE(HomeShown());
  TapControl(HomeScene::HomeSequence::Ins()->MusicButton.Get());
  ASSERT_TRUE(SongSelectShown());
  EXPECT_EQ(SongSelectSequence::IsTabletLayout(), GetParam().tablet);
  ExpectShown({DifficultID::Easy, SongSelect::SongInfo::NoScoreText});

  for (const Choice& choice : kChoices) {
    ASSERT_TRUE(Button(choice.difficulty));
    TapControl(Button(choice.difficulty)->DifficultyButton.Get());
    Step(10);
    ExpectShown(choice);
  }
  SaveScreenshot(std::string("songselect-chosen-normal-") + std::to_string(GetParam().width) + "x" +
                 std::to_string(GetParam().height));

  TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
  ASSERT_TRUE(HomeShown());
  TapControl(HomeScene::HomeSequence::Ins()->MusicButton.Get());
  ASSERT_TRUE(SongSelectShown());
  ExpectShown(kChoices[2]);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ChosenDifficulty,
                         ::testing::Values(Screen{1280, 720, false}, Screen{1024, 768, true}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return info.param.tablet ? "tablet" : "phone"; });

}  // namespace
