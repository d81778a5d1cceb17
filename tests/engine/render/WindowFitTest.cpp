// The window's opening size on displays of several sizes, and the size
// option's text.
#include <gtest/gtest.h>

#include "engine/render/WindowFit.h"

namespace {

using engine::WindowSize;

// The frame's borders come off the usable area first, then one factor, at most 1, scales both
// sides. With a frame of 10 x 40 on 1024 x 768, 1014 x 728 is left; the width limits, and 1014 *
// 720 / 1280 gives 570. On the short panel the height limits: 675 / 720 makes 1280 into 1200.
TEST(WindowFit, ShrinksToTheUsableAreaKeepingItsShape) {
  struct Case {
    const char* name;
    WindowSize wanted, usable, borders, fitted;
  } cases[] = {
      {"room enough", {1280, 720}, {1920, 1040}, {0, 0}, {1280, 720}},
      {"4:3 display", {1280, 720}, {1024, 768}, {0, 0}, {1024, 576}},
      {"4:3 display with a frame", {1280, 720}, {1024, 768}, {10, 40}, {1014, 570}},
      {"short laptop panel", {1280, 720}, {1366, 705}, {0, 30}, {1200, 675}},
      {"exactly the area", {1280, 720}, {1280, 720}, {0, 0}, {1280, 720}},
      {"no display information", {1280, 720}, {0, 0}, {0, 0}, {1280, 720}},
      {"a tall window asked for", {720, 1280}, {1024, 768}, {0, 0}, {432, 768}},
  };
  for (const Case& c : cases) {
    const WindowSize got = engine::FitWindow(c.wanted, c.usable, c.borders);
    EXPECT_EQ(got, c.fitted) << c.name << ": " << got.width << "x" << got.height;
    // A usable width of 0 means the display is unknown; the wanted size is then kept and has no
    // area to fit in.
    if (c.usable.width > 0) {
      EXPECT_LE(got.width + c.borders.width, c.usable.width) << c.name;
      EXPECT_LE(got.height + c.borders.height, c.usable.height) << c.name;
    }
  }
}

TEST(WindowFit, ReadsWidthByHeight) {
  struct Case {
    const char* text;
    bool ok;
    WindowSize size;
  } cases[] = {
      {"1024x768", true, {1024, 768}},
      {"2340x1080", true, {2340, 1080}},
      {"1024", false, {}},
      {"1024x", false, {}},
      {"0x768", false, {}},
      {"-1024x768", false, {}},
      {"1024x768px", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // Starts at a size that no case expects, so a parse that reports success without writing its
    // result fails. After a refused text the size is not checked.
    WindowSize size{7, 7};
    EXPECT_EQ(engine::ParseWindowSize(c.text, size), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(size, c.size) << c.text;
    }
  }
}

}  // namespace
