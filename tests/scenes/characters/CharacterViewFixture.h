#pragma once
// The character views as the game builds them: the built content's master
// data and layouts on a 1920 x 1080 overlay canvas, with screenshots written
// under the build's screenshots/ folder. Any warning or error fails a test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/id/MasterDataStartup.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/UiTest.h"

namespace tw::test {

class CharacterViewTest : public UiTest {
 protected:
  void SetUp() override {
    width = 1920;
    height = 1080;
    UiTest::SetUp();
    ASSERT_TRUE(engine::AssetStore::Current()->Open(ContentDir()));
    ASSERT_TRUE(ID::MasterDataStartup::Run(*runtime).Succeeded());
    log->Clear();
    canvas = MakeCanvas();
    // A backdrop of the game's palette, so the views read as on a screen.
    MakeImage("Backdrop", canvas->transform(), {0, 0}, {1920, 1080}, {0.078f, 0.09f, 0.149f, 1});
  }
  void TearDown() override {
    for (const std::string& text : log->Texts(engine::LogLevel::Warning)) ADD_FAILURE() << text;
    for (const std::string& text : log->Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
    UiTest::TearDown();
  }

  // A copy of a content layout under parent, positioned at `at` (canvas units from the centre).
  engine::GameObject* Place(const std::string& address, engine::Transform* parent, engine::Vector2 at) {
    auto handle = engine::Assets::LoadAsync<engine::Layout>(address);
    for (int i = 0; i < 10 && !handle.IsDone(); ++i) Step();
    EXPECT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << address;
    if (!handle.Result()) return nullptr;
    engine::GameObject* go = handle.Result()->Instantiate(parent);
    static_cast<engine::RectTransform*>(go->transform())->SetAnchoredPosition(at);
    return go;
  }

  // Writes the frame drawn now as screenshots/<name>.png and gives it back.
  std::shared_ptr<engine::Texture> Screenshot(const std::string& name) {
    const std::filesystem::path dir =
        FolderFromEnvironment("TW_SCREENSHOT_DIR", ExecutableFolder() / ".." / "screenshots");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    EXPECT_TRUE(engine::RenderSystem::Get().SaveScreenshot(path)) << path;
    return Capture();
  }

  // How many pixels of a screen rectangle differ from the backdrop.
  static int PaintedPixels(const engine::Texture& frame, engine::Rect area) {
    const engine::Color32 backdrop = PixelAt(frame, 1, 1);
    int painted = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); y += 2)
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); x += 2)
        if (!(PixelAt(frame, x, y) == backdrop)) ++painted;
    return painted * 4;
  }

  engine::Canvas* canvas = nullptr;
};

}  // namespace tw::test
