// Consecutive draw items of one texture, blend and clip reach SDL as one
// submission of triangles; nothing drawn changes by it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::SpriteRenderer;

// A soft disc: its edges blend, so any change of order or coverage shows.
std::shared_ptr<engine::Texture> Disc(Color32 c) {
  auto t = std::make_shared<engine::Texture>(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      float d = std::hypot(x + 0.5f - 8, y + 0.5f - 8);
      Color32 p = c;
      p.a = static_cast<unsigned char>(d < 6 ? 255 : d < 8 ? 255 * (8 - d) / 2 : 0);
      t->SetPixel(x, y, p);
    }
  return t;
}

class Batching : public tw::test::UiTest {
 protected:
  Batching() {
    width = 200;
    height = 200;
  }
  void SetUp() override {
    UiTest::SetUp();
    auto* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;  // 100 pixels a unit
    red = engine::Sprite::Create(Disc({255, 60, 60, 255}), {0, 0, 16, 16}, {0.5f, 0.5f}, 16);
    blue = engine::Sprite::Create(Disc({60, 60, 255, 255}), {0, 0, 16, 16}, {0.5f, 0.5f}, 16);
  }
  SpriteRenderer* Sprite(const std::shared_ptr<engine::Sprite>& s, float x, float y, float degrees, int order) {
    auto* go = GameObject::Create("Sprite");
    go->transform()->SetPosition({x, y, 0});
    go->transform()->SetEulerAngles({0, 0, degrees});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = s;
    r->sortingOrder = order;
    return r;
  }
  std::shared_ptr<engine::Texture> Draw(bool batched) {
    auto& rs = engine::RenderSystem::Get();
    rs.Device().SetBatching(batched);
    auto frame = rs.Capture();
    stats = rs.Device().Stats();
    return frame;
  }

  std::shared_ptr<engine::Sprite> red, blue;
  engine::DrawStats stats;
};

// Sorted, the items run: three red (order 0), two blue (1), one red (2), an
// axis-aligned blue (3), a vertex-coloured mesh without texture (4), two red
// (5). Runs of one texture join; every change of texture splits them; each
// sprite overlaps the next, so the order of drawing shows in the pixels,
// which must not change.
TEST_F(Batching, RunsOfOneTextureAreOneSubmissionAndDrawTheSame) {
  struct Placed {
    bool isRed;
    int order;
    float degrees;
  } placed[] = {{false, 1, 20}, {true, 0, 10}, {true, 2, 30}, {true, 0, 50}, {false, 1, 70},
                {true, 0, 80},  {false, 3, 0}, {true, 5, 15}, {true, 5, 45}};
  int i = 0;
  for (const Placed& p : placed) {
    float x = -0.6f + 0.15f * static_cast<float>(i), y = 0.1f * static_cast<float>(i % 3) - 0.1f;
    Sprite(p.isRed ? red : blue, x, y, p.degrees, p.order);
    ++i;
  }
  auto* meshGo = GameObject::Create("Mesh");
  auto& mesh = meshGo->AddComponent<engine::MeshFilter>()->GetOrCreateMesh();
  auto* meshRenderer = meshGo->AddComponent<engine::MeshRenderer>();
  meshRenderer->sortingOrder = 4;
  mesh.SetVertices({{-0.9f, -0.9f, 0}, {0.9f, -0.7f, 0}, {0.1f, 0.9f, 0}});
  mesh.SetColors({{1, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.5f}});
  mesh.SetTriangles({0, 1, 2});

  auto alone = Draw(false);
  EXPECT_EQ(stats.geometryCalls, 10);  // nine sprites and the mesh
  auto batched = Draw(true);
  EXPECT_EQ(stats.geometryCalls, 6);  // red x3, blue x2, red, blue, mesh, red x2
  ASSERT_EQ(batched->Width(), alone->Width());
  EXPECT_EQ(batched->Pixels(), alone->Pixels()) << "batching changed what was drawn";
}

// A sprite with a blend of its own in the middle of a run splits it in three.
TEST_F(Batching, ADifferentBlendSplitsARun) {
  auto* a = Sprite(red, -0.2f, 0, 30, 0);
  auto* b = Sprite(red, 0, 0, 40, 0);
  auto* c = Sprite(red, 0.2f, 0, 50, 0);
  (void)a;
  (void)c;
  auto alone = Draw(false);
  auto batched = Draw(true);
  EXPECT_EQ(stats.geometryCalls, 1);
  EXPECT_EQ(batched->Pixels(), alone->Pixels());
  b->GetMaterial()->blendMode = engine::BlendMode::Additive;
  alone = Draw(false);
  batched = Draw(true);
  EXPECT_EQ(stats.geometryCalls, 3);
  EXPECT_EQ(batched->Pixels(), alone->Pixels());
}

// Images of one sprite inside a mask and outside it: the mask's clip splits
// the run, and what lies outside the mask stays unclipped.
TEST_F(Batching, AMaskClipSplitsARun) {
  auto* canvas = MakeCanvas();
  auto image = [&](engine::Transform* parent, engine::Vector2 at, float degrees) {
    auto* i = MakeImage("Image", parent, at, {60, 60}, {1, 1, 1, 1});
    i->SetSprite(red);
    i->transform()->SetEulerAngles({0, 0, degrees});
  };
  image(canvas->transform(), {-50, 0}, 10);
  auto* mask = MakeRect("Mask", canvas->transform(), {10, 10}, {70, 70});
  mask->gameObject()->AddComponent<engine::RectMask2D>();
  image(mask, {-20, -20}, 25);
  image(mask, {25, 20}, 40);
  image(canvas->transform(), {40, -40}, 55);
  auto alone = Draw(false);
  EXPECT_EQ(stats.geometryCalls, 4);
  auto batched = Draw(true);
  EXPECT_EQ(stats.geometryCalls, 3);  // before, the two masked, after
  EXPECT_EQ(batched->Pixels(), alone->Pixels());
  // A masked image's corner past the mask's edge is not drawn; the unmasked one's is.
  EXPECT_EQ(PixelAt(*batched, 100 + 10 + 36, 100 + 10 + 21).r, 0);
  EXPECT_GT(PixelAt(*batched, 100 - 50, 100).r, 200);
}

}  // namespace
