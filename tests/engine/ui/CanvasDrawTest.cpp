// A small screen drawn headless: an image, a Japanese label, a button and a
// row laid out by a horizontal group, checked pixel by pixel.
#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTest.h"

namespace {

using engine::Color;
using engine::Color32;

class CanvasDraw : public tw::test::UiTest {};

// Allows a difference of 2 per channel for rounding in blends; alpha is not compared.
bool Near(Color32 c, int r, int g, int b) {
  return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
}

TEST_F(CanvasDraw, ImageTextButtonAndRowLandWhereTheyArePlaced) {
  // Positions count from the screen's centre, pixel (160, 120), with y upwards. The logo at (-120,
  // 80) is centred on (40, 200), and its 30 units reach 15 to each side.
  auto* canvas = MakeCanvas();
  auto* root = canvas->transform();
  MakeImage("Logo", root, {-120, 80}, {30, 30}, {1, 0, 0, 1});  // x 25..55, y 185..215
  auto* button = MakeImage("Ok", root, {100, 80}, {60, 30}, {0, 1, 0, 1});  // x 230..290
  button->gameObject()->AddComponent<engine::Button>()->targetGraphic = button;

  auto* label = MakeRect("Title", root, {0, 0}, {200, 50})->gameObject()->AddComponent<engine::Text>();
  label->SetText("日本語テスト");
  label->SetFontSize(28);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);

  auto* row = MakeRect("Row", root, {0, -80}, {240, 40});  // x 40..280, y 20..60
  auto* group = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  group->padding.left = 10;
  group->spacing = 10;
  group->childAlignment = engine::TextAnchor::MiddleLeft;
  // Padding, cells and gaps take 10 + 180 + 20 = 210 of the row's 240 units. Forced expansion
  // would share out the remaining 30 and move the cells off the probed places.
  group->childForceExpandWidth = false;
  const float widths[3] = {40, 60, 80};
  const Color colors[3] = {{0, 0, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
  for (int i = 0; i < 3; ++i) {
    // The 10 x 10 size is a placeholder: the group sets the width from the LayoutElement and
    // stretches the height to the row's 40.
    auto* cell = MakeImage("Cell" + std::to_string(i), row, {0, 0}, {10, 10}, colors[i]);
    cell->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(widths[i]);
  }
  Step();
  auto frame = Capture();

  EXPECT_TRUE(Near(PixelAt(*frame, 40, 200), 255, 0, 0));
  EXPECT_TRUE(Near(PixelAt(*frame, 20, 200), 0, 0, 0));
  EXPECT_TRUE(Near(PixelAt(*frame, 260, 200), 0, 255, 0));
  EXPECT_TRUE(Near(PixelAt(*frame, 295, 200), 0, 0, 0));

  // Cells at 50..90, 100..160 and 170..250, full height.
  struct Probe {
    // Besides cell middles, the probes take points near cell edges, a gap (95), the left padding
    // (45) and the space past the last cell (255).
    int x, y, r, g, b;
  } probes[] = {{70, 40, 0, 0, 255}, {52, 22, 0, 0, 255},   {95, 40, 0, 0, 0},     {130, 40, 255, 255, 0},
                {210, 58, 255, 0, 255}, {248, 40, 255, 0, 255}, {255, 40, 0, 0, 0}, {45, 40, 0, 0, 0}};
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(PixelAt(*frame, p.x, p.y), p.r, p.g, p.b)) << "at " << p.x << "," << p.y;

  // The label's ink lies inside its rect (x 60..260, y 95..145), centred.
  int lit = 0, minX = 1000, maxX = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Color32 c = PixelAt(*frame, x, y);
      // Each image here has a channel at 0, so what passes as white is the label. Faint glyph
      // edges are left out.
      bool white = c.r > 200 && c.g > 200 && c.b > 200;
      if (!white) continue;
      // Stops at the first stray pixel instead of reporting each one.
      ASSERT_TRUE(x >= 60 && x < 260 && y >= 95 && y < 145) << "ink outside the label at " << x << "," << y;
      ++lit;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
    }
  EXPECT_GT(lit, 300);
  EXPECT_NEAR((minX + maxX) / 2.0, 160, 4);
  // Six glyphs are about 168 px wide, so a span over 120 shows that the text wasn't cut to a few
  // of them.
  EXPECT_GT(maxX - minX, 120);  // six glyphs of 28 px
}

TEST_F(CanvasDraw, CanvasGroupAlphaAndSortingOrderShowInTheFrame) {
  auto* back = MakeCanvas("Back");
  auto* front = MakeCanvas("Front");
  front->sortingOrder = 5;
  back->sortingOrder = 1;
  MakeImage("Red", back->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
  auto* blue = MakeImage("Blue", front->transform(), {0, 0}, {50, 50}, {0, 0, 1, 1});
  blue->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  Step();
  auto frame = Capture();
  // Blue covers x 135..185. Half of 255 is 127.5 in each channel, and Near absorbs the rounding
  // either way.
  EXPECT_TRUE(Near(PixelAt(*frame, 160, 120), 127, 0, 128));  // half blue over red
  EXPECT_TRUE(Near(PixelAt(*frame, 200, 120), 255, 0, 0));

  // Order 0 is below the red canvas's 1, so opaque red now hides the blue square entirely.
  front->sortingOrder = 0;  // now under the red canvas
  Step();
  frame = Capture();
  EXPECT_TRUE(Near(PixelAt(*frame, 160, 120), 255, 0, 0));
}

TEST_F(CanvasDraw, HeadlessDrawsOnlyCapturedFrames) {
  auto* canvas = MakeCanvas();
  MakeImage("Red", canvas->transform(), {0, 0}, {10, 10}, {1, 0, 0, 1});
  auto& rs = engine::RenderSystem::Get();
  int before = rs.FramesDrawn();
  Step(3);
  EXPECT_EQ(rs.FramesDrawn(), before);
  rs.SetDrawEveryFrame(true);
  Step(2);
  // The first three steps added nothing, so the old count still serves as the baseline.
  EXPECT_EQ(rs.FramesDrawn(), before + 2);
}

}  // namespace
