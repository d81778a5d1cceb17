#pragma once
// Pictures drawn from small JSON descriptions: filled shapes (rectangles with
// rounded corners, circles, rings, polygons, lines) in flat colours or
// gradients, composited in order, anti-aliased. No text, no imported media.
//
//   {"width": 64, "height": 64, "background": "#102030",
//    "shapes": [{"shape": "circle", "cx": 32, "cy": 32, "r": 20, "fill": "#ffcc00"}],
//    "sprite": {"pivot": [0.5, 0.5], "pixelsPerUnit": 100}}
//
// Coordinates are pixels from the top-left corner, y down.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace contentgen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, straight alpha

  std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBBAA
};

// Draws a description; false with the reason in error when it is malformed.
bool DrawPicture(const nlohmann::json& description, Image& out, std::string& error);

// Writes a PNG file.
bool WritePng(const Image& image, const std::string& path, std::string& error);

}  // namespace contentgen
