/*
 * Renders a canvas with a red square and a Japanese label. One test reads pixels back from the
 * capture; the other saves a frame of wrapped, outlined rich text as a PNG and checks no pixels.
 * Both step a frame before capturing, so there is something drawn to read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {
using Smoke = tw::test::UiTest;
TEST_F(Smoke, Draws) {
  auto* canvas = MakeCanvas();
  MakeImage("red", canvas->transform(), {-100, 0}, {40, 40}, {1, 0, 0, 1});
  auto* t = MakeRect("label", canvas->transform(), {50, 0}, {200, 60});
  auto* text = t->gameObject()->AddComponent<engine::Text>();
  text->SetText("こんにちは");
  text->SetFontSize(32);
  Step();
  auto shot = Capture();
  // The canvas centre is pixel (160, 120), so the square placed at x -100 is centred on (60, 120).
  auto p = PixelAt(*shot, 60, 120);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
  // Counts bright pixels inside the label's box (x from 110, y 90..150) instead of comparing glyph
  // shapes, so it holds for different fonts.
  int lit = 0;
  for (int y = 90; y < 150; ++y)
    for (int x = 110; x < 300; ++x) lit += PixelAt(*shot, x, y).r > 128;
  EXPECT_GT(lit, 100);
  EXPECT_GT(text->PreferredWidth(), 100);
}
}  // namespace
#include "engine/render/ImageFile.h"
namespace {
TEST_F(Smoke, Save) {
  auto* canvas = MakeCanvas();
  MakeImage("red", canvas->transform(), {-100, 0}, {40, 40}, {1, 0, 0, 1});
  auto* t = MakeRect("label", canvas->transform(), {50, 0}, {200, 100});
  auto* text = t->gameObject()->AddComponent<engine::Text>();
  text->SetText("こんにちは <color=#ff8800>world</color> <b>bold</b> <size=50%>small</size> text wraps here");
  text->SetFontSize(24);
  text->outlineWidth = 2;
  Step();
  engine::SavePng(*Capture(), "/tmp/smoke.png");
}
}
