// What images, raw images and labels put on the screen.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Color32;
using engine::ImageType;
using engine::Texture;

class GraphicDraw : public tw::test::UiTest {};

// Makes a texture of one colour, which the tests then repaint texel by texel. Point filtering
// keeps neighbouring texels from blending, so the tests can compare colours exactly.
std::shared_ptr<Texture> Solid(int w, int h, Color32 c) {
  auto t = std::make_shared<Texture>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
  t->filterMode = engine::FilterMode::Point;
  return t;
}

// What origin means depends on the method: 0 is the left side for Horizontal, the bottom for
// Vertical and Radial360, and the bottom-left corner for Radial90.
struct FillCase {
  const char* name;
  engine::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  std::vector<std::pair<engine::Vector2, bool>> probes;  // point in the 100 x 100 image (0..100), filled?
};

TEST_F(GraphicDraw, FilledImagesCoverTheirFillAmount) {
  // Clockwise from the bottom, a full circle passes the left side first, so three quarters leave
  // just the bottom-right corner empty. The Radial90 fan starts at the left edge and sweeps 45 of
  // its 90 degrees, filling the part above the diagonal.
  const FillCase cases[] = {
      {"left quarter", engine::FillMethod::Horizontal, 0, true, 0.25f, {{{10, 50}, true}, {{40, 50}, false}}},
      {"right quarter", engine::FillMethod::Horizontal, 1, true, 0.25f, {{{90, 50}, true}, {{60, 50}, false}}},
      {"bottom half", engine::FillMethod::Vertical, 0, true, 0.5f, {{{50, 20}, true}, {{50, 80}, false}}},
      {"clockwise from the top", engine::FillMethod::Radial360, 2, true, 0.25f,
       {{{80, 80}, true}, {{20, 80}, false}, {{80, 20}, false}, {{20, 20}, false}}},
      {"anticlockwise from the top", engine::FillMethod::Radial360, 2, false, 0.25f,
       {{{20, 80}, true}, {{80, 80}, false}}},
      {"three quarters from the bottom", engine::FillMethod::Radial360, 0, true, 0.75f,
       {{{20, 20}, true}, {{20, 80}, true}, {{80, 80}, true}, {{80, 20}, false}}},
      {"half a fan from the bottom left", engine::FillMethod::Radial90, 0, true, 0.5f,
       {{{20, 80}, true}, {{80, 20}, false}}},
      {"empty", engine::FillMethod::Horizontal, 0, true, 0, {{{10, 50}, false}}},
  };
  for (const FillCase& c : cases) {
    // Rebuilds the scene for each case, or the images of earlier cases would still be drawn at the
    // same place. Tearing down first keeps the calls paired with the SetUp and TearDown that the
    // test framework makes itself.
    TearDown();
    SetUp();
    auto* canvas = MakeCanvas();
    auto* img = MakeImage("Fill", canvas->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});  // x 110..210, y 70..170
    img->SetType(ImageType::Filled);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    Step();
    auto frame = Capture();
    for (auto& [p, filled] : c.probes) {
      // Moves a point of the image to the screen by adding its lower-left corner: (10, 50) becomes
      // pixel (120, 120).
      Color32 px = PixelAt(*frame, 110 + static_cast<int>(p.x), 70 + static_cast<int>(p.y));
      EXPECT_EQ(px.r == 255, filled) << c.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(GraphicDraw, SlicedImagesKeepTheirBorders) {
  // 30 x 30 texture: a 10 px green frame around a blue middle.
  auto tex = Solid(30, 30, {0, 0, 255, 255});
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x)
      if (x < 10 || y < 10 || x >= 20 || y >= 20) tex->SetPixel(x, y, {0, 255, 0, 255});
  auto sprite = engine::Sprite::Create(tex, {0, 0, 30, 30});
  // Matches the 10 px green frame on all four sides; the slicing cuts the texture along these
  // lines.
  sprite->border = {10, 10, 10, 10};
  auto* canvas = MakeCanvas();
  auto* img = MakeImage("Panel", canvas->transform(), {0, 0}, {200, 100}, {1, 1, 1, 1});  // x 60..260, y 70..170
  img->SetSprite(sprite);
  img->SetType(ImageType::Sliced);
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 65, 120).g, 255);   // left border, 10 px wide
  // Plain stretching would widen the frame to about 67 px and make this pixel green, so blue here
  // proves the slicing.
  EXPECT_EQ(PixelAt(*frame, 75, 120).b, 255);   // middle stretched
  EXPECT_EQ(PixelAt(*frame, 255, 120).g, 255);  // right border
  EXPECT_EQ(PixelAt(*frame, 160, 165).g, 255);  // top border
  EXPECT_EQ(PixelAt(*frame, 160, 155).b, 255);

  img->SetType(ImageType::Simple);
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->SizeDelta(), engine::Vector2(30, 30));
  EXPECT_FLOAT_EQ(img->PreferredWidth(), 30);
  // Changes the sprite the image already holds. The preferred width has to be worked out from it
  // again, with no new SetSprite call.
  sprite->pixelsPerUnit = 200;  // two sprite pixels to a canvas unit
  EXPECT_FLOAT_EQ(img->PreferredWidth(), 15);
}

TEST_F(GraphicDraw, RawImageShowsItsUvRectAndWrapsARepeatingTexture) {
  auto tex = Solid(2, 1, {255, 0, 0, 255});
  tex->SetPixel(1, 0, {0, 0, 255, 255});  // left red, right blue
  tex->wrapMode = engine::TextureWrapMode::Repeat;
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect("Raw", canvas->transform(), {0, 0}, {100, 20});  // x 110..210
  auto* raw = rt->gameObject()->AddComponent<engine::RawImage>();
  raw->SetTexture(tex);
  // Starts at u 0.5 with a width of 1, so u runs from 0.5 to 1.5 across the image. The part past 1
  // shows red again only because the texture repeats; clamped, it would stay blue.
  raw->SetUvRect({0.5f, 0, 1, 1});
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 120, 120).b, 255);  // u 0.6: the right half
  EXPECT_EQ(PixelAt(*frame, 180, 120).r, 255);  // u 1.2, wrapped to 0.2
}

// The material's main texture offset shifts an image's sprite: a repeating
// texture wraps round, a clamped one stretches its edge texels.
TEST_F(GraphicDraw, AnImageScrollsItsTextureByItsMaterialsOffset) {
  // The expected colours follow from adding the offset to u. With 0.5, the left point goes from
  // 0.1 to 0.6, which is blue, and the right from 0.9 to 1.4, which wraps to 0.4 and is red.
  // Clamped, 1.4 stays on the last texel, so both are blue.
  struct Case {
    const char* name;
    engine::TextureWrapMode wrap;
    float offset;
    engine::Color32 left, right;  // at u 0.1 and 0.9 of the image
  } cases[] = {
      {"no offset", engine::TextureWrapMode::Repeat, 0, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"half a width wraps round", engine::TextureWrapMode::Repeat, 0.5f, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {"backwards wraps too", engine::TextureWrapMode::Repeat, -0.5f, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {"a whole width shows it again", engine::TextureWrapMode::Repeat, -1, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"clamped: the edge stretches", engine::TextureWrapMode::Clamp, 0.5f, {0, 0, 255, 255}, {0, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto tex = Solid(2, 1, {255, 0, 0, 255});
    tex->SetPixel(1, 0, {0, 0, 255, 255});  // left red, right blue
    tex->wrapMode = c.wrap;
    auto* canvas = MakeCanvas();
    auto* img = MakeImage("Scrolled", canvas->transform(), {0, 0}, {100, 20}, {1, 1, 1, 1});  // x 110..210
    img->SetSprite(engine::Sprite::Create(tex, {0, 0, 2, 1}));
    // A new material for each case, so no offset carries over from the one before.
    auto material = std::make_shared<engine::Material>();
    material->mainTextureOffset = {c.offset, 0};
    img->SetMaterial(material);
    Step();
    auto frame = Capture();
    // Exact equality holds because the image's white tint leaves the texel colours as they are.
    EXPECT_EQ(PixelAt(*frame, 120, 120), c.left);
    EXPECT_EQ(PixelAt(*frame, 200, 120), c.right);
  }
}

TEST_F(GraphicDraw, RichTextColoursAndOutlines) {
  auto* canvas = MakeCanvas();
  auto* rt = MakeRect("Label", canvas->transform(), {0, 0}, {300, 60});
  auto* text = rt->gameObject()->AddComponent<engine::Text>();
  // Four glyphs of 40 px centred on x 160 put the two red ones left of it and the two white ones
  // right of it, which is where the counting below splits.
  text->SetText("<color=#ff0000>赤赤</color>白白");
  text->SetFontSize(40);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  Step();
  auto frame = Capture();
  int redLeft = 0, whiteRight = 0, redRight = 0;
  for (int y = 90; y < 150; ++y)
    for (int x = 10; x < 310; ++x) {
      Color32 c = PixelAt(*frame, x, y);
      // The limits pass over the dim pixels at glyph edges, so the counts cover solid ink.
      bool red = c.r > 200 && c.g < 40 && c.b < 40;
      bool white = c.r > 200 && c.g > 200 && c.b > 200;
      if (x < 160) redLeft += red;
      if (x >= 160) {
        whiteRight += white;
        redRight += red;
      }
    }
  EXPECT_GT(redLeft, 100);
  EXPECT_GT(whiteRight, 100);
  // Shows that the colour ends with its closing tag.
  EXPECT_EQ(redRight, 0);

  // A black outline of 3 units rings the white glyphs: dark ink beside white.
  text->SetText("口");
  text->outlineWidth = 3;
  // Blue ink can be told from both the white glyph and the black background; the red limit in the
  // count below rules out white pixels.
  text->outlineColor = {0, 0, 1, 1};
  Step();
  frame = Capture();
  int blue = 0;
  for (int y = 90; y < 150; ++y)
    for (int x = 100; x < 220; ++x) {
      Color32 c = PixelAt(*frame, x, y);
      blue += c.b > 200 && c.r < 60;
    }
  EXPECT_GT(blue, 100);
}

TEST_F(GraphicDraw, ShadowAndOutlineEffectsDrawCopiesInTheirColour) {
  auto* canvas = MakeCanvas();
  auto* img = MakeImage("Box", canvas->transform(), {0, 0}, {20, 20}, {1, 1, 1, 1});  // x 150..170, y 110..130
  auto* shadow = img->gameObject()->AddComponent<engine::Shadow>();
  shadow->effectColor = {1, 0, 0, 1};
  // The copy lies at x 155..175, y 105..125, so (172, 107) is in the shadow but outside the box.
  shadow->effectDistance = {5, -5};
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 172, 107).r, 255);  // the shadow, down right
  EXPECT_EQ(PixelAt(*frame, 172, 107).g, 0);
  // Both cover this pixel. Green at 255 means the white box was drawn last, as the red shadow has
  // none.
  EXPECT_EQ(PixelAt(*frame, 160, 120).g, 255);  // the box over it
  // Takes the red copy away, so the pixels checked next can get their colour from the outline
  // alone.
  shadow->SetEnabled(false);
  auto* outline = img->gameObject()->AddComponent<engine::Outline>();
  outline->effectColor = {0, 0, 1, 1};
  outline->effectDistance = {4, 4};
  Step();
  frame = Capture();
  // The points lie 2 px outside the box, one on each side. A single copy shifted by (4, 4) would
  // cover x 154..174, y 114..134 and miss the left and lower ones, so all four pass only if copies
  // go in several directions.
  for (auto [x, y] : {std::pair{148, 120}, std::pair{172, 120}, std::pair{160, 108}, std::pair{160, 132}})
    EXPECT_EQ(PixelAt(*frame, x, y).b, 255) << x << "," << y;
}

}  // namespace
