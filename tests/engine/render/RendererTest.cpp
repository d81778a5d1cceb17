// Sprites, meshes and particles drawn through a camera, and their order.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Color32;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector3;

class Renderers : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The orthographic size is half the view's height, so 2 units span 200 pixels and the world's
    // origin falls on pixel (100, 100). The pixel positions in the tests below all rest on this:
    // world x = 0.2 is pixel column 120.
    engine::RenderSystem::Get().SetScreenSize(200, 200);
    auto* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;  // 100 pixels a unit
  }
  // A 100 x 100 pixel sprite (1 x 1 unit) of one colour at (x, y).
  SpriteRenderer* Square(Color32 c, float x, float y) {
    auto tex = std::make_shared<engine::Texture>(4, 4);
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) tex->SetPixel(i, j, c);
    auto* go = GameObject::Create("Square");
    go->transform()->SetPosition({x, y, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    // Four texels at 4 pixels a unit make 1 unit, and the middle pivot puts the sprite half a unit
    // to each side of its position.
    r->sprite = engine::Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
    return r;
  }
  // Reads a pixel with y counted from the bottom, as world y grows, while the captured image has
  // its first row at the top: y = 110 reads row 200 - 1 - 110 = 89. Each call captures afresh, so
  // a change made to a component between two calls shows in the second.
  Color32 At(int x, int y) {
    auto f = engine::RenderSystem::Get().Capture();
    return f->GetPixel(x, f->Height() - 1 - y);
  }
  engine::Camera* camera = nullptr;
};

// Layers are compared first, then the material's queue, then the sorting order, and on a full tie
// the later renderer is drawn on top. A layer name that is not in the list counts as Default, so
// "Nowhere" still lies over "Back".
TEST_F(Renderers, SpritesSortByLayerThenQueueThenOrder) {
  engine::RenderSystem::Get().SetSortingLayers({"Back", "Default", "Front"});
  struct Case {
    const char* name;
    std::string layerA, layerB;
    int queueA, queueB;
    int orderA, orderB;
    bool aOnTop;
  } cases[] = {
      {"laterWinsATie", "Default", "Default", 3000, 3000, 0, 0, false},
      {"order", "Default", "Default", 3000, 3000, 2, 1, true},
      {"queueBeforeOrder", "Default", "Default", 3100, 3000, 0, 5, true},
      {"layerBeforeQueue", "Front", "Default", 2000, 3000, 0, 0, true},
      {"unknownLayerIsDefault", "Nowhere", "Back", 3000, 3000, 0, 0, true},
  };
  for (const Case& c : cases) {
    // The first square covers columns 50 to 150 and the second 70 to 170, so column 110 lies in
    // both. The first one is also created first, which is why the tie goes to the second.
    auto* a = Square({255, 0, 0, 255}, 0, 0);
    auto* b = Square({0, 0, 255, 255}, 0.2f, 0);
    a->sortingLayerName = c.layerA;
    b->sortingLayerName = c.layerB;
    a->sortingOrder = c.orderA;
    b->sortingOrder = c.orderB;
    // Each renderer needs a material of its own here. If both shared one, the second assignment
    // would set both queues, and the queueBeforeOrder case would be decided by order 5 over 0.
    a->GetMaterial()->renderQueue = c.queueA;
    b->GetMaterial()->renderQueue = c.queueB;
    Color32 overlap = At(110, 100);
    EXPECT_EQ(overlap.r == 255, c.aOnTop) << c.name;
    // Both go at once, so the squares of one case cannot cover those of the next.
    GameObject::DestroyImmediate(a->gameObject());
    GameObject::DestroyImmediate(b->gameObject());
  }
}

// A renderer or a camera below a destroyed object (as a scene unload destroys
// its roots) leaves the render lists, so the next frame draws without it.
TEST_F(Renderers, RenderersAndCamerasBelowADestroyedObjectAreNotDrawnAfterIt) {
  auto* root = GameObject::Create("Root");
  auto* holder = GameObject::Create("Holder", root->transform());
  SpriteRenderer* square = Square({255, 0, 0, 255}, 0, 0);
  square->transform()->SetParent(holder->transform());
  auto* second = GameObject::Create("SecondCamera", holder->transform())->AddComponent<engine::Camera>();
  // Counted with the second camera already added, so its removal must lower the number by exactly
  // one.
  const size_t cameras = engine::RenderSystem::Get().Cameras().size();
  EXPECT_EQ(At(100, 100), (Color32{255, 0, 0, 255}));

  engine::Object::DestroyImmediate(root);
  Step();  // the memory goes at the end of the frame
  EXPECT_EQ(engine::RenderSystem::Get().Cameras().size(), cameras - 1);
  // Only the pointer's value is compared; the camera may be freed by now and must not be
  // dereferenced.
  for (engine::Camera* c : engine::RenderSystem::Get().Cameras()) EXPECT_NE(c, second);
  EXPECT_NE(At(100, 100), (Color32{255, 0, 0, 255})) << "drawn without the square";
}

TEST_F(Renderers, SpritePlacementTintAndFlip) {
  auto tex = std::make_shared<engine::Texture>(2, 1);
  tex->SetPixel(0, 0, {255, 0, 0, 255});
  tex->SetPixel(1, 0, {0, 255, 0, 255});
  // Point sampling keeps the two texels from mixing, so the checks can ask for exactly 255.
  tex->filterMode = engine::FilterMode::Point;
  auto* go = GameObject::Create("Bar");
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = engine::Sprite::Create(tex, {0, 0, 2, 1}, {0, 0}, 2);  // 1 x 0.5 units, pivot lower left
  // The bar covers columns 100 to 200 and rows 100 to 150 from the bottom. Its red texel ends at
  // column 150, so 120 is red and 180 is green.
  Color32 left = At(120, 110), right = At(180, 110);
  EXPECT_EQ(left.r, 255);
  EXPECT_EQ(right.g, 255);
  EXPECT_EQ(At(80, 110).r, 0);  // left of the pivot: nothing
  r->flipX = true;              // mirrored about the pivot: now left of it, colours swapped
  // Flipped, the bar covers columns 0 to 100 with the red texel still next to the pivot: 80 is red
  // and 20 is green.
  EXPECT_EQ(At(80, 110).r, 255);
  EXPECT_EQ(At(20, 110).g, 255);
  r->flipX = false;
  r->color = {1, 1, 1, 0.5f};
  // Half of 255 over a background without red is 127.5, so either rounding passes.
  EXPECT_NEAR(At(120, 110).r, 128, 1);
  engine::Bounds b = r->GetBounds();
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(1, 0.5f, 0));
}

TEST_F(Renderers, ADynamicMeshDrawsItsTrianglesWithVertexColours) {
  auto* go = GameObject::Create("Mesh");
  // A reference to the filter's own mesh: the vertices assigned further down reach the renderer
  // without setting the mesh again.
  auto& mesh = go->AddComponent<engine::MeshFilter>()->GetOrCreateMesh();
  go->AddComponent<engine::MeshRenderer>();
  // A quad over the left half of the view, red at the left and green at the right.
  mesh.vertices = {{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}};
  mesh.colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
  mesh.triangles = {0, 1, 2, 2, 3, 0, 0, 1, 99};  // the last names a missing vertex: skipped
  // The quad spans columns 0 to 100, so column 5 is about 95% red and column 95 about 95% green.
  // Column 150 lies outside it.
  Color32 nearLeft = At(5, 100), nearMiddle = At(95, 100), outside = At(150, 100);
  EXPECT_GT(nearLeft.r, 200);
  EXPECT_GT(nearMiddle.g, 200);
  EXPECT_EQ(outside.r + outside.g, 0);
  // Rebuilt the next frame, the drawing follows.
  mesh.vertices = {{0, -1, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  EXPECT_EQ(At(5, 100).r, 0);
  // Column 150 is now halfway across the quad, where red and green are each about half, so only
  // their sum passes 200.
  EXPECT_GT(At(150, 100).r + At(150, 100).g, 200);
}

TEST_F(Renderers, ParticlesEmitLiveAndReportTheirEnd) {
  auto* go = GameObject::Create("Burst");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 20;
  ps->burstCount = 5;
  ps->startLifetime = 0.25f;
  ps->startSpeed = 2;
  int finished = 0;
  ps->onFinished += [&] { ++finished; };
  ps->Play();
  // The burst comes out within Play itself, before any frame has run.
  EXPECT_EQ(ps->ParticleCount(), 5);
  SetFrameDelta(0.1f);
  // After 0.3 s the burst, which lives 0.25 s, is gone, so the particles still counted come from
  // the steady rate of 20 a second. The system plays on until 0.5 s.
  Step(3);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_GT(ps->ParticleCount(), 0);
  // This brings the time to 1.3 s, past the 0.5 s of emission plus the 0.25 s the last particles
  // live.
  Step(10);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_EQ(finished, 1);
  Step(5);
  EXPECT_EQ(finished, 1);
  // The same seed gives the same particles.
  auto* other = GameObject::Create("Other")->AddComponent<engine::ParticleSystem>();
  other->playOnAwake = false;
  ps->Clear();
  ps->Play();
  other->burstCount = ps->burstCount;
  other->startSpeed = ps->startSpeed;
  other->Play();
  // No frame runs after either Play, so just the two bursts are compared and the other settings
  // need not match. Equal counts of 5 also make index 3 valid below.
  ASSERT_EQ(ps->ParticleCount(), other->ParticleCount());
  EXPECT_EQ(ps->Particles()[3].velocity, other->Particles()[3].velocity);
}

}  // namespace
