/*
 * Turns a JSON description into pixels and saves pixels as a PNG. DrawPicture builds a canvas of
 * float colours, then takes the shapes in array order: MakeShape gives an inside test with a
 * bounding box, Fill gives a colour per position, and Composite blends the two onto the canvas.
 * Only the finished canvas is rounded to bytes. Parsing helpers throw Malformed at the point of
 * trouble, and DrawPicture turns that into a false return with a message. WritePng is separate and
 * needs only a filled Image.
 */
#include "tools/contentgen/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/contentgen/Malformed.h"

namespace contentgen {

using nlohmann::json;

// The caller must keep x and y inside the image, as nothing is checked here. In an image 10 wide,
// pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::uint32_t Image::Pixel(int x, int y) const {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) | (std::uint32_t{rgba[i + 2]} << 8) |
         std::uint32_t{rgba[i + 3]};
}

namespace {

// Channels run from 0 to 1 with straight alpha; the default is fully transparent black.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

Rgba ParseColor(const json& j) {
  if (!j.is_string()) throw Malformed("a colour must be \"#rrggbb\" or \"#rrggbbaa\", found " + j.dump());
  std::string s = j.get<std::string>();
  // Alpha stays 255 for the seven-character form, so "#ff0000" is opaque red and "#ff000080" has
  // alpha 128 / 255.
  unsigned r, g, b, a = 255;
  bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) == 3 &&
            (s.size() == 7 || std::sscanf(s.c_str() + 7, "%02x", &a) == 1);
  if (!ok) throw Malformed("a colour must be \"#rrggbb\" or \"#rrggbbaa\", found " + j.dump());
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// A missing key gives the fallback, but a key of the wrong type is an error and is not silently
// replaced.
float Number(const json& shape, const char* key, float fallback) {
  auto it = shape.find(key);
  if (it == shape.end()) return fallback;
  if (!it->is_number()) throw Malformed(std::string("\"") + key + "\" must be a number");
  return it->get<float>();
}

// The 0 passed on is never used, since the key is known to be present by then.
float Required(const json& shape, const char* key) {
  if (!shape.contains(key)) throw Malformed(std::string("a ") + shape.value("shape", "shape") + " needs \"" + key + "\"");
  return Number(shape, key, 0);
}

struct Point {
  float x, y;
};

Point ParsePoint(const json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw Malformed("a point must be [x, y], found " + j.dump());
  return {j[0].get<float>(), j[1].get<float>()};
}

// A fill: a flat colour or a linear or radial gradient over colour stops.
class Fill {
 public:
  explicit Fill(const json& j) {
    if (j.is_string()) {
      flat_ = ParseColor(j);
      return;
    }
    if (!j.is_object()) throw Malformed("a fill must be a colour or a gradient object");
    if (auto it = j.find("linear"); it != j.end()) {
      if (!it->is_array() || it->size() != 2) throw Malformed("\"linear\" must be [[x0, y0], [x1, y1]]");
      kind_ = Kind::Linear;
      a_ = ParsePoint((*it)[0]);
      b_ = ParsePoint((*it)[1]);
    } else if (auto r = j.find("radial"); r != j.end()) {
      if (!r->is_array() || r->size() != 3) throw Malformed("\"radial\" must be [cx, cy, radius]");
      kind_ = Kind::Radial;
      a_ = {(*r)[0].get<float>(), (*r)[1].get<float>()};
      radius_ = (*r)[2].get<float>();
      if (radius_ <= 0) throw Malformed("a radial gradient needs a positive radius");
    } else {
      throw Malformed("a gradient needs \"linear\" or \"radial\"");
    }
    auto stops = j.find("stops");
    if (stops == j.end() || !stops->is_array() || stops->size() < 2) throw Malformed("a gradient needs two stops or more");
    for (const json& s : *stops) {
      if (!s.is_array() || s.size() != 2 || !s[0].is_number()) throw Malformed("a stop must be [t, \"#colour\"]");
      stops_.push_back({s[0].get<float>(), ParseColor(s[1])});
    }
    // Lookup in At needs ascending positions. The stable sort keeps stops at the same position in
    // written order, so red at 0.5 followed by blue at 0.5 makes a hard edge from red to blue.
    std::stable_sort(stops_.begin(), stops_.end(), [](auto& x, auto& y) { return x.first < y.first; });
  }

  Rgba At(float x, float y) const {
    if (kind_ == Kind::Flat) return flat_;
    float t;
    if (kind_ == Kind::Linear) {
      float dx = b_.x - a_.x, dy = b_.y - a_.y;
      float len2 = dx * dx + dy * dy;
      // Projects the point onto the gradient line: from [0, 0] to [10, 0], x = 2.5 gives t = 0.25
      // whatever y is. Identical end points would divide by zero, so they give t = 0 everywhere.
      t = len2 > 0 ? ((x - a_.x) * dx + (y - a_.y) * dy) / len2 : 0;
    } else {
      t = std::hypot(x - a_.x, y - a_.y) / radius_;
    }
    // Positions beyond the end stops take the end colours, so the loop below only sees t strictly
    // between the first and last stop.
    if (t <= stops_.front().first) return stops_.front().second;
    if (t >= stops_.back().first) return stops_.back().second;
    for (size_t i = 1; i < stops_.size(); ++i) {
      if (t > stops_[i].first) continue;
      const auto& [t0, c0] = stops_[i - 1];
      const auto& [t1, c1] = stops_[i];
      float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
      return {c0.r + (c1.r - c0.r) * f, c0.g + (c1.g - c0.g) * f, c0.b + (c1.b - c0.b) * f, c0.a + (c1.a - c0.a) * f};
    }
    return stops_.back().second;
  }

 private:
  enum class Kind { Flat, Linear, Radial };
  Kind kind_ = Kind::Flat;
  Rgba flat_;
  Point a_{0, 0}, b_{0, 0};
  float radius_ = 1;
  std::vector<std::pair<float, Rgba>> stops_;
};

float SegmentDistance(float px, float py, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  // Clamping t to the segment measures from the nearer end point once past it, which gives thick
  // lines round caps.
  float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// One shape: an inside test and its bounds.
struct Shape {
  // Composite only tests pixels within this box, so it must enclose everything that inside
  // accepts.
  float x0, y0, x1, y1;
  std::function<bool(float, float)> inside;
};

Shape MakeShape(const json& s) {
  if (!s.is_object()) throw Malformed("a shape must be an object");
  std::string kind = s.value("shape", "");
  if (kind == "rect") {
    float x = Number(s, "x", 0), y = Number(s, "y", 0);
    float w = Required(s, "width"), h = Required(s, "height");
    // The radius is held to half the shorter side: a 20 by 10 rect with radius 8 is drawn with 5.
    float r = std::clamp(Number(s, "radius", 0), 0.0f, std::min(w, h) / 2);
    return {x, y, x + w, y + h, [=](float px, float py) {
              // Right and bottom edges are exclusive, so a sample on the border of two touching
              // rects belongs to one of them only.
              if (px < x || py < y || px >= x + w || py >= y + h) return false;
              // Finds the nearest point of the rect shrunk by r on each side. Only in a corner do
              // both coordinates differ from the sample's, so only there does the distance test
              // cut anything off.
              float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
              return r <= 0 || std::hypot(px - cx, py - cy) <= r;
            }};
  }
  if (kind == "circle" || kind == "ring") {
    float cx = Required(s, "cx"), cy = Required(s, "cy"), r = Required(s, "r");
    // A circle gets -1, which every distance passes. A ring's width is measured inward from r: r =
    // 20 and width 5 covers distances 15 to 20.
    float inner = kind == "ring" ? r - Required(s, "width") : -1;
    return {cx - r, cy - r, cx + r, cy + r, [=](float px, float py) {
              float d = std::hypot(px - cx, py - cy);
              return d <= r && d >= inner;
            }};
  }
  if (kind == "line") {
    if (!s.contains("from") || !s.contains("to")) throw Malformed("a line needs \"from\" and \"to\"");
    Point a = ParsePoint(s["from"]), b = ParsePoint(s["to"]);
    float half = Required(s, "width") / 2;
    return {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
            std::max(a.y, b.y) + half, [=](float px, float py) { return SegmentDistance(px, py, a, b) <= half; }};
  }
  if (kind == "polygon") {
    auto it = s.find("points");
    if (it == s.end() || !it->is_array() || it->size() < 3) throw Malformed("a polygon needs three points or more");
    std::vector<Point> pts;
    for (const json& p : *it) pts.push_back(ParsePoint(p));
    Shape shape{pts[0].x, pts[0].y, pts[0].x, pts[0].y, nullptr};
    for (Point p : pts) {
      shape.x0 = std::min(shape.x0, p.x);
      shape.y0 = std::min(shape.y0, p.y);
      shape.x1 = std::max(shape.x1, p.x);
      shape.y1 = std::max(shape.y1, p.y);
    }
    // The points are captured by copy because the test outlives this function. A horizontal edge
    // fails the first comparison, so the division by the height difference is never reached with
    // zero.
    shape.inside = [pts](float px, float py) {
      bool in = false;  // even-odd rule
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y > py) != (pts[j].y > py) &&
            px < (pts[j].x - pts[i].x) * (py - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
          in = !in;
      return in;
    };
    return shape;
  }
  throw Malformed("unknown shape \"" + kind + "\" (rect, circle, ring, line, polygon)");
}

constexpr int kSamples = 4;  // per axis, for anti-aliasing

void Composite(std::vector<Rgba>& canvas, int width, int height, const Shape& shape, const Fill& fill, float opacity) {
  int x0 = std::max(0, static_cast<int>(std::floor(shape.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(shape.y0)));
  // The end is exclusive, hence the + 1. Clipping to the canvas lets shapes lie partly or wholly
  // outside it.
  int x1 = std::min(width, static_cast<int>(std::ceil(shape.x1)) + 1);
  int y1 = std::min(height, static_cast<int>(std::ceil(shape.y1)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (shape.inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
      if (hits == 0) continue;
      // The colour is taken once at the pixel's centre; only coverage is sampled 16 times.
      Rgba src = fill.At(x + 0.5f, y + 0.5f);
      // Coverage acts as extra alpha: an opaque fill at opacity 1 with 8 of 16 samples inside
      // gives 0.5.
      float sa = src.a * opacity * static_cast<float>(hits) / (kSamples * kSamples);
      Rgba& dst = canvas[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
      // Source-over blending for straight alpha. White at sa = 0.5 over opaque black gives oa = 1
      // and r = 0.5. The colours are divided by oa, so a zero result has to be skipped.
      float oa = sa + dst.a * (1 - sa);
      if (oa <= 0) continue;
      dst.r = (src.r * sa + dst.r * dst.a * (1 - sa)) / oa;
      dst.g = (src.g * sa + dst.g * dst.a * (1 - sa)) / oa;
      dst.b = (src.b * sa + dst.b * dst.a * (1 - sa)) / oa;
      dst.a = oa;
    }
  }
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool DrawPicture(const json& d, Image& out, std::string& error) {
  try {
    if (!d.is_object()) throw Malformed("a picture description must be an object");
    // Missing sizes become 0 and are rejected by the same range check.
    int width = d.value("width", 0), height = d.value("height", 0);
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
      throw Malformed("\"width\" and \"height\" must be 1 to 4096");
    Rgba background;
    if (auto it = d.find("background"); it != d.end()) background = ParseColor(*it);
    std::vector<Rgba> canvas(static_cast<size_t>(width) * static_cast<size_t>(height), background);
    if (auto it = d.find("shapes"); it != d.end()) {
      if (!it->is_array()) throw Malformed("\"shapes\" must be an array");
      for (const json& s : *it) {
        Shape shape = MakeShape(s);
        auto fill = s.find("fill");
        if (fill == s.end()) throw Malformed("a shape needs a \"fill\"");
        // Each shape lands on top of those before it, so array order is drawing order.
        Composite(canvas, width, height, shape, Fill(*fill), std::clamp(Number(s, "opacity", 1), 0.0f, 1.0f));
      }
    }
    // out is first touched here, after every shape has been parsed and drawn, so a malformed
    // description leaves the caller's image as it was.
    out.width = width;
    out.height = height;
    out.rgba.resize(canvas.size() * 4);
    for (size_t i = 0; i < canvas.size(); ++i) {
      out.rgba[i * 4] = ToByte(canvas[i].r);
      out.rgba[i * 4 + 1] = ToByte(canvas[i].g);
      out.rgba[i * 4 + 2] = ToByte(canvas[i].b);
      out.rgba[i * 4 + 3] = ToByte(canvas[i].a);
    }
    return true;
  } catch (const std::exception& e) {
    // Catching std::exception also covers the JSON library's own type errors, such as a text
    // "width" or a radial centre that is not a number.
    error = e.what();
    return false;
  }
}

// image.rgba must hold width * height * 4 bytes, as DrawPicture leaves it.
bool WritePng(const Image& image, const std::string& path, std::string& error) {
  // RGBA32 means R, G, B, A in byte order on any endianness, which matches the layout of rgba.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const size_t row = static_cast<size_t>(image.width) * 4;
  // Copied row by row because the surface's pitch may be larger than the packed row.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(surface->pitch) * static_cast<size_t>(y),
                image.rgba.data() + row * static_cast<size_t>(y), row);
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace contentgen
