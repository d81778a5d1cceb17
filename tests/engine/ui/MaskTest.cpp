// Stencil masks drawn by the off-screen device: children show only inside
// the mask graphic's shape, masks nest, and the stencil is cleared after the
// masked subtree.
#include <gtest/gtest.h>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StencilMaterial.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Color32;

class Masks : public tw::test::UiTest {
 protected:
  // A 64 x 64 sprite: an opaque disc of radius 32 on transparent pixels.
  static std::shared_ptr<engine::Sprite> Disc() {
    auto t = std::make_shared<engine::Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        float dx = static_cast<float>(x) + 0.5f - 32, dy = static_cast<float>(y) + 0.5f - 32;
        t->SetPixel(x, y, dx * dx + dy * dy <= 32 * 32 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0});
      }
    t->filterMode = engine::FilterMode::Point;
    return engine::Sprite::Create(t, {0, 0, 64, 64});
  }
  static bool Red(Color32 c) { return c.r == 255 && c.g == 0 && c.b == 0; }
  static bool Black(Color32 c) { return c.r == 0 && c.g == 0 && c.b == 0; }
};

TEST_F(Masks, ChildrenShowOnlyInsideTheMaskShape) {
  ASSERT_TRUE(engine::RenderSystem::Get().Device().HasStencil());
  auto* canvas = MakeCanvas();
  // A disc mask of 100 x 100 at the centre (x 110..210, y 70..170), hidden.
  auto* maskImage = MakeImage("Mask", canvas->transform(), {0, 0}, {100, 100}, {0, 1, 0, 1});
  maskImage->SetSprite(Disc());
  auto* mask = maskImage->gameObject()->AddComponent<engine::Mask>();
  mask->showMaskGraphic = false;
  MakeImage("Inside", maskImage->transform(), {0, 0}, {200, 200}, {1, 0, 0, 1});
  // Drawn after the masked subtree: not masked.
  MakeImage("After", canvas->transform(), {130, 0}, {40, 40}, {0, 0, 1, 1});
  Step();
  auto frame = Capture();
  EXPECT_TRUE(Red(PixelAt(*frame, 160, 120)));    // centre of the disc
  EXPECT_TRUE(Red(PixelAt(*frame, 160, 165)));    // near its top edge
  EXPECT_TRUE(Black(PixelAt(*frame, 115, 75)));   // the mask's corner, outside the disc
  EXPECT_TRUE(Black(PixelAt(*frame, 60, 120)));   // outside the mask
  EXPECT_EQ(PixelAt(*frame, 290, 120).b, 255);    // the later sibling draws as usual

  mask->showMaskGraphic = true;  // the shown mask graphic draws under its children
  maskImage->rectTransform()->SetSizeDelta({100, 100});
  auto* cover = maskImage->transform()->GetChild(0);
  static_cast<engine::RectTransform*>(cover)->SetSizeDelta({40, 40});
  Step();
  frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 160, 160).g, 255);
  EXPECT_TRUE(Red(PixelAt(*frame, 160, 120)));

  mask->SetEnabled(false);  // without the mask the child shows whole
  static_cast<engine::RectTransform*>(cover)->SetSizeDelta({200, 200});
  Step();
  frame = Capture();
  EXPECT_TRUE(Red(PixelAt(*frame, 65, 120)));
}

TEST_F(Masks, NestedMasksIntersect) {
  auto* canvas = MakeCanvas();
  auto* outer = MakeImage("Outer", canvas->transform(), {-40, 0}, {160, 100}, {1, 1, 1, 1});  // x 40..200
  outer->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  auto* inner = MakeImage("Inner", outer->transform(), {80, 0}, {160, 60}, {1, 1, 1, 1});  // x 120..280, y 90..150
  inner->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
  MakeImage("Content", inner->transform(), {0, 0}, {320, 240}, {1, 0, 0, 1});
  Step();
  auto frame = Capture();
  EXPECT_TRUE(Red(PixelAt(*frame, 160, 120)));   // in both
  EXPECT_TRUE(Black(PixelAt(*frame, 240, 120)));  // in the inner mask only
  EXPECT_TRUE(Black(PixelAt(*frame, 80, 120)));   // in the outer mask only
  EXPECT_TRUE(Black(PixelAt(*frame, 160, 160)));  // above the inner mask
}

TEST_F(Masks, StencilVariantsAreSharedAndCounted) {
  auto base = std::make_shared<engine::Material>();
  auto a = engine::StencilMaterial::Add(base, 1, engine::StencilOp::Replace, engine::CompareFunction::Always, 15);
  auto b = engine::StencilMaterial::Add(base, 1, engine::StencilOp::Replace, engine::CompareFunction::Always, 15);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->stencil.enabled);
  EXPECT_EQ(a->stencil.reference, 1);
  auto c = engine::StencilMaterial::Add(base, 3, engine::StencilOp::Keep, engine::CompareFunction::Equal, 15, 3, 0);
  EXPECT_NE(a, c);
  engine::StencilMaterial::Remove(a);
  EXPECT_EQ(engine::StencilMaterial::Add(base, 1, engine::StencilOp::Replace, engine::CompareFunction::Always, 15), a);
  engine::StencilMaterial::Remove(a);
  engine::StencilMaterial::Remove(a);  // the last holder gives it back: a new variant next time
  EXPECT_NE(engine::StencilMaterial::Add(base, 1, engine::StencilOp::Replace, engine::CompareFunction::Always, 15), a);
}

}  // namespace
