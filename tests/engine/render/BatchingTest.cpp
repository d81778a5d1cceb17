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
#include "tests/support/TestRuntime.h"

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

class Batching : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::RenderSystem::Get().SetScreenSize(200, 200);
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
// axis-aligned blue the software renderer blits (3), a vertex-coloured mesh
// without texture (4), two red (5). Runs of one texture join; the blit and
// every change of texture split them; each sprite overlaps the next, so the
// order of drawing shows in the pixels, which must not change.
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
  EXPECT_EQ(stats.geometryCalls, 9);  // eight rotated sprites and the mesh
  EXPECT_EQ(stats.rectCopies, 1);
  auto batched = Draw(true);
  EXPECT_EQ(stats.geometryCalls, 5);  // red x3, blue x2, red, mesh, red x2
  EXPECT_EQ(stats.rectCopies, 1);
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

}  // namespace
