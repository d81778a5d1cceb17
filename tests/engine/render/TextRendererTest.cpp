// Layout of rich text: tags, sizes, wrapping and the drawn image.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::TextRenderer;
using engine::TextStyle;
using engine::Vector2;

class TextLayout : public tw::test::RuntimeTest {
 protected:
  Vector2 Size(const std::string& text, float wrap = 0, TextStyle style = {}) {
    style.fontSize = 20;
    return TextRenderer::Measure(text, style, wrap, 1);
  }
};

TEST_F(TextLayout, TagsChangeHowTextMeasures) {
  float one = Size("あ").x;
  ASSERT_GT(one, 15);
  struct Case {
    const char* name;
    std::string text;
    float lo, hi;  // width as a multiple of one glyph
  } cases[] = {
      {"three glyphs", "あああ", 2.9f, 3.1f},
      {"colour takes no room", "<color=#ff0000>あ</color>ああ", 2.9f, 3.1f},
      {"half size", "<size=50%>ああ</size>", 0.9f, 1.1f},
      {"size in units", "<size=40>あ</size>", 1.9f, 2.1f},
      {"unknown tags are text", "<i>あ</i>", 1.5f, 10},
      {"bad colour is text", "<color=red>あ</color>", 3, 20},
      {"unclosed tag runs to the end", "<size=200%>ああ", 3.9f, 4.1f},
      {"stray closing tag is text", "あ</b>", 1.5f, 10},
  };
  for (const Case& c : cases) {
    float w = Size(c.text).x / one;
    EXPECT_GE(w, c.lo) << c.name;
    EXPECT_LE(w, c.hi) << c.name;
  }
  EXPECT_GT(Size("<b>Bold</b>").x, Size("Bold").x);
  TextStyle plain;
  plain.richText = false;
  EXPECT_GT(Size("<b>x</b>", 0, plain).x, Size("x").x * 3);
}

TEST_F(TextLayout, WrappingBreaksBetweenWordsAndCjkCharacters) {
  Vector2 line = Size("あいうえお");
  Vector2 wrapped = Size("あいうえお", line.x * 0.5f);
  EXPECT_LT(wrapped.x, line.x * 0.5f + 1);
  EXPECT_NEAR(wrapped.y / line.y, 3, 0.3);  // 2 + 2 + 1 characters
  // Words stay whole; the wrapped lines are no wider than the longest word.
  Vector2 words = Size("alpha beta gamma", Size("alpha beta").x + 1);
  EXPECT_NEAR(words.y / line.y, 2, 0.3);
  EXPECT_NEAR(Size("a\nb\n\nc").y / line.y, 4, 0.3);  // an empty line keeps its height
  // A closing mark stays with the character before it.
  float two = Size("ああ").x;
  Vector2 mark = Size("ああ。", two + 1);
  EXPECT_NEAR(mark.y / line.y, 2, 0.3);
  EXPECT_LT(Size("ああ。", two + 1).x, two * 0.6f + Size("。").x + 1);
}

TEST_F(TextLayout, TheImageHoldsTheLinesAndTheOutlineMargin) {
  TextStyle s;
  s.fontSize = 20;
  engine::Texture out;
  engine::TextImage img = TextRenderer::Render("テスト\n二行目", s, 0, 0, 2, out);
  EXPECT_EQ(out.Width(), static_cast<int>(std::ceil(img.size.x * 2)));
  EXPECT_EQ(out.Height(), static_cast<int>(std::ceil(img.size.y * 2)));
  EXPECT_EQ(img.margin, 0);
  s.outlineWidth = 2;
  engine::TextImage outlined = TextRenderer::Render("テスト\n二行目", s, 0, 0, 2, out);
  EXPECT_FLOAT_EQ(outlined.margin, 2);
  EXPECT_EQ(out.Width(), static_cast<int>(std::ceil(img.size.x * 2)) + 8);
  // Lines that do not fit the height are left out.
  engine::TextImage cut = TextRenderer::Render("テスト\n二行目", s, 0, img.size.y * 0.6f, 1, out);
  EXPECT_LT(cut.size.y, img.size.y * 0.6f);
  EXPECT_GT(cut.size.y, 0);
  EXPECT_EQ(TextRenderer::Render("", s, 0, 0, 1, out).size, Vector2(0, 0));
  EXPECT_EQ(out.Width(), 0);
}

// A box lower than the face's line (ascent and descent) still shows its
// first line; only the lines after it that do not fit are left out.
TEST_F(TextLayout, AHeightBelowOneLineStillShowsTheFirstLine) {
  TextStyle s;
  s.fontSize = 20;
  engine::Texture out;
  const engine::TextImage one = TextRenderer::Render("テスト", s, 0, 0, 1, out);
  ASSERT_GT(one.size.y, 20);  // the line is taller than the size
  const engine::TextImage both = TextRenderer::Render("テスト\n二行目", s, 0, 0, 1, out);
  struct Case {
    float height;  // of the box, as a multiple of the size
    bool second;   // the second line fits too
  } cases[] = {{0.5f, false}, {1.0f, false}, {1.2f, false}, {1.4f, false}, {2.0f, false}, {3.0f, true}};
  for (const Case& c : cases) {
    const engine::TextImage img = TextRenderer::Render("テスト\n二行目", s, 0, c.height * 20, 1, out);
    EXPECT_FLOAT_EQ(img.size.y, c.second ? both.size.y : one.size.y) << c.height;
    EXPECT_EQ(out.Height(), static_cast<int>(std::ceil(img.size.y))) << c.height;
    // Glyphs drawn: some pixel has coverage.
    bool inked = false;
    for (size_t i = 3; i < out.Pixels().size() && !inked; i += 4) inked = out.Pixels()[i] > 128;
    EXPECT_TRUE(inked) << c.height;
  }
}

}  // namespace
