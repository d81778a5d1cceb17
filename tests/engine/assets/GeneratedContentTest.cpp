// The content the build generates loads through the store.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/BuildPaths.h"
#include "engine/assets/Assets.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "tests/support/TestRuntime.h"

namespace {

// Works on the real output of the build instead of files written by the test, so the content has
// to be generated before these tests run.
class GeneratedContentTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    store = engine::AssetStore::Current();
    ASSERT_TRUE(store->Open(tw::test::ContentDir()));
  }
  // Looked up once in SetUp and not owned by the fixture.
  engine::AssetStore* store = nullptr;
};

TEST_F(GeneratedContentTest, EveryCatalogAssetLoads) {
  const auto& entries = store->GetCatalog().Assets();
  // Without this an empty catalog would pass, since the loops below would have nothing to check.
  ASSERT_FALSE(entries.empty());
  // Data assets of the game's layers (dotted type names) are not linked into
  // this binary; the tests of their own layer load them.
  std::vector<const engine::CatalogEntry*> loaded;
  std::vector<engine::AssetHandle<engine::Asset>> handles;
  for (const auto& e : entries) {
    // Both conditions are needed: a dotted name that is registered still gets loaded, and an
    // unknown name without a dot is not skipped but shows up as a failed load.
    if (e.type.find('.') != std::string::npos && !engine::TypeRegistry::Find(e.type)) continue;
    // Points into the catalog's own list, which stays put because the store is not reopened here.
    // Both vectors grow together, so index i means the same asset in each.
    loaded.push_back(&e);
    handles.push_back(engine::Assets::LoadAsync(e.key));
  }
  // Every request was made before this step, so one frame has to finish them all.
  Step();
  for (size_t i = 0; i < handles.size(); ++i)
    EXPECT_EQ(handles[i].Status(), engine::AssetStatus::Succeeded) << loaded[i]->key << ": " << handles[i].Error();
}

TEST_F(GeneratedContentTest, DrawnPicturesArriveAsSpritesWithTheirSettings) {
  auto sprite = engine::Assets::LoadAsync<engine::Sprite>("Pictures/UI/ButtonBase");
  // One address serves two types: the sprite cut from the picture, and the picture itself.
  auto texture = engine::Assets::LoadAsync<engine::Texture>("Pictures/UI/ButtonBase");
  Step();
  ASSERT_EQ(sprite.Status(), engine::AssetStatus::Succeeded) << sprite.Error();
  const engine::Sprite& s = *sprite.Result();
  EXPECT_EQ(s.rect, (engine::Rect{0, 0, 96, 48}));
  EXPECT_EQ(s.border, engine::Vector4(16, 16, 16, 16));
  ASSERT_TRUE(s.texture);
  EXPECT_EQ(s.texture, texture.Result()) << "the sprite's texture is the texture of the same file";
  // The first point is the outermost pixel of a corner and the second is the centre of the 96 by
  // 48 picture.
  engine::Color32 corner = s.texture->GetPixel(0, 0), middle = s.texture->GetPixel(48, 24);
  EXPECT_EQ(corner.a, 0) << "the rounded corner is clear";
  EXPECT_EQ(middle.a, 255);
  EXPECT_GT(middle.b, middle.r) << "the face is blue";
}

TEST_F(GeneratedContentTest, TheBuildScenesLoadInOrder) {
  // The position in this list is the build index expected of each scene, so a scene added in the
  // middle shifts all those after it.
  const std::vector<std::string> names{"00_Root", "01_Logo",  "02_Title", "03_Home", "04_SongSelect",
                                       "05_Play", "06_Result", "07_Map",  "08_Shop"};
  auto& scenes = engine::SceneManager::Get();
  EXPECT_EQ(scenes.BuildScenes(), names);
  for (size_t i = 0; i < names.size(); ++i) {
    engine::Scene* scene = scenes.LoadScene(names[i]);
    ASSERT_TRUE(scene) << names[i];
    EXPECT_EQ(scene->BuildIndex(), static_cast<int>(i));
  }
}

TEST_F(GeneratedContentTest, SynthesisedSoundsAreWritten) {
  // Reads the files directly instead of through the store and compares just the first four bytes:
  // RIFF begins a WAV file and OggS an Ogg stream.
  for (const auto& [file, magic] : std::vector<std::pair<std::string, std::string>>{
           {"Sound/ClickTrack.wav", "RIFF"}, {"Sound/WU0/SE/SE_Play/Tap_Just.wav", "RIFF"},
           {"Sound/WU0/Music/Songs/LanternSteps.ogg", "OggS"},
           {"Sound/WU0/Music/Songs/CopperTide.ogg", "OggS"}}) {
    std::ifstream in(tw::test::ContentDir() + "/" + file, std::ios::binary);
    // Filled with zeros so that a missing or too short file compares unequal and is reported by
    // name, instead of comparing unset memory.
    char head[4] = {};
    in.read(head, 4);
    EXPECT_EQ(std::string(head, 4), magic) << file;
  }
}

}  // namespace
