#pragma once
// The ground of the calibration lanes' tests: a menu scene with the audio
// manager started on the built content's sounds, or on a test sound root of
// level sounds; and a tapping lane built in code on the scene canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/audio/SoundManager.h"
#include "scenes/settings/JudgeAdjustLane.h"
#include "scenes/settings/JudgeAdjustLine.h"
#include "tests/scenes/support/MenuSceneTest.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SoundRoot.h"

namespace tw::test {

class CalibrationTest : public MenuSceneTest {
 protected:
  void TearDown() override {
    MenuSceneTest::TearDown();
    root.reset();
  }

  // The built content's sounds.
  void StartContentSound() {
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(ContentDir() + "/Sound");
    ASSERT_TRUE(sound.LoadProjectConfig("Tarnwick.acf"));
    StartManager();
  }
  // Level sounds: the fixed sheets of the test root, with the calibration
  // cue silent and one measure long and the tap sound one frame long, so
  // that what the null device renders in a frame is the taps started in the
  // frame before, at their volume.
  void StartLevelSound() {
    root = std::make_unique<SoundRoot>();
    root->WriteProjectConfig();
    root->WriteFixedSheets();
    root->WriteLevel("WU0/Music/SystemBGM/Home_AudioAdjust.wav", 0, 4 * 60.0 / 113.0);
    root->WriteLevel("WU0/SE/SE_Play/Tap_Just.wav", kTapLevel, 1 / 60.0);
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(root->Dir());
    ASSERT_TRUE(sound.LoadProjectConfig("Tarnwick.acf"));
    StartManager();
  }
  void StartManager() {
    SoundManager* manager = SoundManager::Ins();
    manager->StartCoroutine(manager->Initialize());
    ASSERT_TRUE(StepUntil([&] { return manager->HomeBGM.Acb && !manager->HomeBGM.Acb->IsLoading(); }, 30));
    ASSERT_TRUE(manager->HomeBGM.Acb->IsReady()) << manager->HomeBGM.Acb->ErrorText();
  }
  // The first sample the null device rendered in the last frame.
  static float Rendered() { return engine::SoundSystem::Get().LastOutput().at(0); }

  // A tapping lane across the middle of the canvas: a 1200 x 300 lane that is
  // its own touch area, the judge line and the lines' origin at its centre.
  Option::JudgeAdjustLane* MakeTappingLane() {
    engine::RectTransform* canvasRect = SceneCanvas();
    auto* go = engine::GameObject::Create<engine::RectTransform>("Lane", canvasRect);
    go->SetActive(false);
    auto* lane = go->AddComponent<Option::JudgeAdjustLane>();
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({1200, 300});
    lane->LaneArea = rect;
    lane->TapCollision = rect;
    auto* marker = engine::GameObject::Create<engine::RectTransform>("JudgeLine", rect);
    auto* markerRect = static_cast<engine::RectTransform*>(marker->transform());
    markerRect->SetAnchorMin({0, 0.5f});
    markerRect->SetAnchorMax({0, 0.5f});
    markerRect->SetSizeDelta({12, 300});
    marker->AddComponent<engine::Image>();
    lane->JudgeLineObject = markerRect;
    auto* lines = engine::GameObject::Create<engine::RectTransform>("Lines", rect);
    static_cast<engine::RectTransform*>(lines->transform())->SetSizeDelta({0, 0});
    auto* line = engine::GameObject::Create<engine::RectTransform>("Line", lines->transform());
    static_cast<engine::RectTransform*>(line->transform())->SetSizeDelta({8, 240});
    auto* image = line->AddComponent<engine::Image>();
    auto* template_ = line->AddComponent<Option::JudgeAdjustLine>();
    template_->TargetGraphic = image;
    lane->LineOriginal = template_;
    go->SetActive(true);
    return lane;
  }

  // A copy of a layout of the built content under the scene canvas.
  engine::GameObject* FromContent(const std::string& address) {
    auto layout = engine::Assets::LoadAsync<engine::Layout>(address);
    StepUntil([&] { return layout.IsDone(); }, 10);
    if (layout.Status() != engine::AssetStatus::Succeeded) return nullptr;
    return layout.Result()->Instantiate(SceneCanvas());
  }

  static constexpr float kTapLevel = 0.5f;
  std::unique_ptr<SoundRoot> root;
};

}  // namespace tw::test
