/*
 * Checks the picture drawer by drawing small pictures from JSON text and reading single pixels
 * back. Draw wraps a list of shapes in a fixed 40 by 20 canvas with an opaque black background,
 * and the table test compares one pixel per case. The other tests call DrawPicture directly,
 * because they need a canvas without a background or a description that must fail. Pixels are
 * compared as 32-bit numbers with red in the highest byte and alpha in the lowest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/contentgen/Picture.h"

namespace {

using nlohmann::json;

// The shapes text goes inside the array's brackets, so several shapes are separated by commas in
// one string. The extra text lands after the closing bracket and has to bring its own leading
// comma. A failed draw is recorded with its reason, but the image is still returned and the
// calling test goes on.
contentgen::Image Draw(const std::string& shapes, const std::string& extra = "") {
  json d = json::parse(R"({"width": 40, "height": 20, "background": "#000000ff", "shapes": [)" + shapes + "]" + extra + "}");
  contentgen::Image image;
  std::string error;
  EXPECT_TRUE(contentgen::DrawPicture(d, image, error)) << error;
  return image;
}

struct PixelCase {
  const char* what;
  std::string shapes;
  int x, y;
  std::uint32_t rgba;
};

// Colours are sampled at pixel centres, which explains the odd-looking values. Pixel 0 of the 40
// wide gradient lies at 0.5 / 40 = 0.0125, and 0.0125 * 255 rounds to 3, hence 0x03; pixel 20 lies
// at 20.5 / 40, which gives 131, hence 0x83. The radial case is 0.707 from its centre, 7 percent
// of the way from red to blue: 0xed and 0x12. In the ring, pixel 13 is 6.5 from the centre, so the
// band of width 2 must run inwards from r, from 6 to 8.
TEST(Picture, ShapesFillTheirPixels) {
  const std::vector<PixelCase> cases{
      {"inside a rectangle", R"({"shape": "rect", "x": 10, "y": 5, "width": 10, "height": 10, "fill": "#ff0000"})", 15, 9, 0xff0000ff},
      {"outside a rectangle", R"({"shape": "rect", "x": 10, "y": 5, "width": 10, "height": 10, "fill": "#ff0000"})", 9, 9, 0x000000ff},
      {"a rounded corner is cut", R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "radius": 8, "fill": "#ffffff"})", 0, 0, 0x000000ff},
      {"a rounded edge is kept", R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "radius": 8, "fill": "#ffffff"})", 20, 0, 0xffffffff},
      {"circle centre", R"({"shape": "circle", "cx": 20, "cy": 10, "r": 6, "fill": "#00ff00"})", 20, 10, 0x00ff00ff},
      {"outside a circle", R"({"shape": "circle", "cx": 20, "cy": 10, "r": 6, "fill": "#00ff00"})", 14, 4, 0x000000ff},
      {"a ring's hole", R"({"shape": "ring", "cx": 20, "cy": 10, "r": 8, "width": 2, "fill": "#0000ff"})", 20, 10, 0x000000ff},
      {"a ring's band", R"({"shape": "ring", "cx": 20, "cy": 10, "r": 8, "width": 2, "fill": "#0000ff"})", 13, 10, 0x0000ffff},
      {"inside a triangle", R"({"shape": "polygon", "points": [[0, 0], [40, 0], [0, 20]], "fill": "#ffff00"})", 5, 5, 0xffff00ff},
      {"outside a triangle", R"({"shape": "polygon", "points": [[0, 0], [40, 0], [0, 20]], "fill": "#ffff00"})", 35, 15, 0x000000ff},
      {"on a line", R"({"shape": "line", "from": [0, 10], "to": [40, 10], "width": 4, "fill": "#ffffff"})", 20, 9, 0xffffffff},
      {"half opacity over black", R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "fill": "#ffffff", "opacity": 0.5})", 3, 3, 0x808080ff},
      {"later shapes cover earlier ones",
       R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "fill": "#ff0000"}, {"shape": "rect", "x": 0, "y": 0, "width": 20, "height": 20, "fill": "#0000ff"})",
       5, 5, 0x0000ffff},
      {"gradient start", R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "fill": {"linear": [[0, 0], [40, 0]], "stops": [[0, "#000000"], [1, "#ffffff"]]}})", 0, 5, 0x030303ff},
      {"gradient middle", R"({"shape": "rect", "x": 0, "y": 0, "width": 40, "height": 20, "fill": {"linear": [[0, 0], [40, 0]], "stops": [[0, "#000000"], [1, "#ffffff"]]}})", 20, 5, 0x838383ff},
      {"radial gradient centre", R"({"shape": "circle", "cx": 20, "cy": 10, "r": 10, "fill": {"radial": [20, 10, 10], "stops": [[0, "#ff0000"], [1, "#0000ff"]]}})", 20, 10, 0xed0012ff},
  };
  // A fresh image is drawn for each case, so no case sees the pixels of another. The hex output
  // shows the actual colour in the notation of the table.
  for (const PixelCase& c : cases) {
    SCOPED_TRACE(c.what);
    contentgen::Image image = Draw(c.shapes);
    EXPECT_EQ(image.Pixel(c.x, c.y), c.rgba) << std::hex << image.Pixel(c.x, c.y);
  }
}

// The circle's right edge is at 10 + 5.5 = 15.5, the middle of pixel 15, so that pixel is about
// half covered and its alpha must lie strictly between 0 and 255. The corner pixel shows that
// without a "background" the canvas starts as transparent black.
TEST(Picture, EdgesAreAntialiasedAndBackgroundDefaultsToClear) {
  json d = json::parse(R"({"width": 20, "height": 20, "shapes": [{"shape": "circle", "cx": 10, "cy": 10, "r": 5.5, "fill": "#ffffff"}]})");
  contentgen::Image image;
  std::string error;
  ASSERT_TRUE(contentgen::DrawPicture(d, image, error));
  EXPECT_EQ(image.Pixel(0, 0), 0x00000000u);
  std::uint32_t alpha = image.Pixel(15, 10) & 0xff;
  EXPECT_GT(alpha, 0u);
  EXPECT_LT(alpha, 255u) << "a pixel the edge crosses is partly covered";
}

// The expected text is searched for as a part of the error, so wording around it may change
// without breaking the test. The key names and offending values in it, such as "star", must stay.
TEST(Picture, MalformedDescriptionsAreRefusedWithTheReason) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"height": 4})", "\"width\" and \"height\""},
      {R"({"width": 4, "height": 4, "background": "red"})", "a colour must be"},
      {R"({"width": 4, "height": 4, "shapes": [{"shape": "star", "fill": "#ffffff"}]})", "unknown shape \"star\""},
      {R"({"width": 4, "height": 4, "shapes": [{"shape": "circle", "cx": 1, "cy": 1, "fill": "#ffffff"}]})", "needs \"r\""},
      {R"({"width": 4, "height": 4, "shapes": [{"shape": "rect", "width": 1, "height": 1}]})", "needs a \"fill\""},
      {R"({"width": 4, "height": 4, "shapes": [{"shape": "rect", "width": 1, "height": 1, "fill": {"linear": [[0, 0], [1, 1]], "stops": [[0, "#000000"]]}}]})",
       "two stops or more"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    contentgen::Image image;
    std::string error;
    EXPECT_FALSE(contentgen::DrawPicture(json::parse(text), image, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
