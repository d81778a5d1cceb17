// The off-screen device's rasteriser: which pixels a triangle covers, how
// each blend mode mixes, how textures are sampled.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/RasterThreads.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace {

using engine::BlendMode;
using engine::Color32;
using engine::RasterVertex;
using engine::SoftwareRasterizer;

std::uint32_t Pack(Color32 c) {
  return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
         static_cast<std::uint32_t>(c.b) << 16 | static_cast<std::uint32_t>(c.a) << 24;
}
Color32 Unpack(std::uint32_t p) {
  return {static_cast<unsigned char>(p & 255), static_cast<unsigned char>((p >> 8) & 255),
          static_cast<unsigned char>((p >> 16) & 255), static_cast<unsigned char>(p >> 24)};
}

struct Frame {
  Frame(int w, int h, Color32 fill) : width(w), height(h), pixels(static_cast<size_t>(w * h), Pack(fill)) {}
  Color32 At(int x, int y) const { return Unpack(pixels[static_cast<size_t>(y * width + x)]); }
  SoftwareRasterizer Rasterizer(engine::RasterThreads* threads = nullptr) {
    return SoftwareRasterizer(pixels.data(), width, width, height, threads);
  }
  int width, height;
  std::vector<std::uint32_t> pixels;
};

// A quad from (x0, y0) to (x1, y1) as two triangles sharing a diagonal.
void Quad(SoftwareRasterizer& r, const engine::Texture* tex, BlendMode blend, float x0, float y0, float x1, float y1,
          Color32 c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  RasterVertex v[4] = {{x0, y0, c, u0, v0}, {x1, y0, c, u1, v0}, {x1, y1, c, u1, v1}, {x0, y1, c, u0, v1}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  r.DrawTriangles(tex, blend, v, idx, 6);
}

// Half-transparent white over black: a pixel blended twice would show
// brighter, one left out darker. Quads meet along shared edges too.
TEST(SoftwareRasterizer, EveryPixelCentreInsideIsDrawnOnce) {
  Frame f(16, 16, {0, 0, 0, 255});
  auto r = f.Rasterizer();
  Quad(r, nullptr, BlendMode::Alpha, 2.5f, 1.25f, 9.5f, 7.75f, {255, 255, 255, 128});
  Quad(r, nullptr, BlendMode::Alpha, 9.5f, 1.25f, 13.0f, 7.75f, {255, 255, 255, 128});
  // A triangle with a slanted edge shared with its neighbour.
  RasterVertex v[4] = {{1, 9, {255, 255, 255, 128}},
                       {15, 10, {255, 255, 255, 128}},
                       {3, 15, {255, 255, 255, 128}},
                       {14, 15.5f, {255, 255, 255, 128}}};
  int idx[6] = {0, 1, 2, 2, 1, 3};
  r.DrawTriangles(nullptr, BlendMode::Alpha, v, idx, 6);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const bool inQuads = x >= 2 && x <= 12 && y >= 1 && y <= 7;
      const unsigned char got = f.At(x, y).r;
      if (y < 8) {
        EXPECT_EQ(got, inQuads ? 128 : 0) << x << "," << y;
      } else {
        EXPECT_TRUE(got == 0 || got == 128) << x << "," << y << " drawn twice";
      }
    }
  EXPECT_EQ(f.At(8, 12).r, 128);  // on the shared slanted edge's middle
}

TEST(SoftwareRasterizer, BlendModesMixAsSdlDoes) {
  const Color32 dst{200, 100, 40, 160}, src{60, 220, 255, 64};
  struct Case {
    BlendMode blend;
    Color32 want;
  } cases[] = {
      // r = 60 * 64 / 255 + 200 * 191 / 255, alpha = 64 + 160 * 191 / 255
      {BlendMode::Alpha, {165, 130, 94, 184}},
      // rgb + src * alpha, alpha kept, at most 255
      {BlendMode::Additive, {215, 155, 104, 160}},
      // rgb * src, alpha kept
      {BlendMode::Multiply, {47, 86, 40, 160}},
      {BlendMode::Opaque, src},
  };
  // Wide enough for runs of every length, so the fast paths show too.
  for (const Case& c : cases) {
    Frame f(12, 4, dst);
    auto r = f.Rasterizer();
    Quad(r, nullptr, c.blend, 0, 0, 12, 4, src);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 12; ++x) EXPECT_EQ(f.At(x, y), c.want) << engine::EnumName(c.blend) << " " << x << "," << y;
  }
}

TEST(SoftwareRasterizer, ClipKeepsPixelsOutside) {
  Frame f(8, 8, {0, 0, 0, 255});
  auto r = f.Rasterizer();
  engine::PixelRect clip{2, 3, 3, 2};
  r.SetClip(&clip);
  Quad(r, nullptr, BlendMode::Opaque, -10, -10, 20, 20, {255, 0, 0, 255});
  int drawn = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) drawn += f.At(x, y).r == 255 ? 1 : 0;
  EXPECT_EQ(drawn, 6);
  EXPECT_EQ(f.At(2, 3).r, 255);
  EXPECT_EQ(f.At(4, 4).r, 255);
  EXPECT_EQ(f.At(5, 4).r, 0);
}

// A texture drawn texel for pixel shows its texels exactly, tinted or not,
// at whole pixels or between them (each pixel takes the texel under its
// centre, as a blit would); stretched, the bilinear filter mixes them.
TEST(SoftwareRasterizer, TexturesSampleTheirTexels) {
  engine::Texture tex(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      tex.SetPixel(x, y, {static_cast<unsigned char>(30 * x), static_cast<unsigned char>(60 * y), 90, 255});
  for (engine::FilterMode mode : {engine::FilterMode::Bilinear, engine::FilterMode::Point}) {
    tex.filterMode = mode;
    for (Color32 tint : {Color32{255, 255, 255, 255}, Color32{255, 128, 255, 255}})
      for (float offset : {0.0f, 0.3f}) {
        Frame f(10, 6, {0, 0, 0, 255});
        auto r = f.Rasterizer();
        Quad(r, &tex, BlendMode::Alpha, 1 + offset, 1 + offset, 9 + offset, 5 + offset, tint);
        for (int y = 0; y < 4; ++y)
          for (int x = 0; x < 8; ++x) {
            Color32 want = tex.GetPixel(x, y);
            if (tint.g != 255) want.g = static_cast<unsigned char>((want.g * 128 + 127) / 255);
            EXPECT_EQ(f.At(x + 1, y + 1), want) << engine::EnumName(mode) << " " << offset << " " << x << "," << y;
          }
        EXPECT_EQ(f.At(0, 0), (Color32{0, 0, 0, 255}));
        EXPECT_EQ(f.At(9, 5), (Color32{0, 0, 0, 255}));
      }
  }
  // Two texels stretched over four pixels, bilinear: the middle pixels mix.
  engine::Texture pair(2, 1);
  pair.SetPixel(0, 0, {0, 0, 0, 255});
  pair.SetPixel(1, 0, {200, 200, 200, 255});
  Frame f(4, 1, {0, 0, 0, 255});
  auto r = f.Rasterizer();
  Quad(r, &pair, BlendMode::Alpha, 0, 0, 4, 1, {255, 255, 255, 255});
  EXPECT_EQ(f.At(0, 0).r, 0);
  EXPECT_EQ(f.At(1, 0).r, 50);
  EXPECT_EQ(f.At(2, 0).r, 150);
  EXPECT_EQ(f.At(3, 0).r, 200);
}

// Texels of partial alpha blend alike through the fast paths and the scalar one.
TEST(SoftwareRasterizer, TranslucentTexelsBlendOverTheFrame) {
  engine::Texture tex(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) tex.SetPixel(x, y, {255, 0, 0, 64});
  Frame f(8, 8, {0, 0, 200, 255});
  auto r = f.Rasterizer();
  Quad(r, &tex, BlendMode::Alpha, 1, 1, 7, 7, {255, 255, 255, 255});
  const Color32 want{64, 0, 150, 255};  // 255 * 64 / 255, 200 * 191 / 255, 64 + 255 * 191 / 255
  for (int y = 1; y < 7; ++y)
    for (int x = 1; x < 7; ++x) EXPECT_EQ(f.At(x, y), want) << x << "," << y;
}

// A batch large enough to be drawn in bands on several threads leaves the
// frame as the same batch drawn strip by strip on this one.
TEST(SoftwareRasterizer, ALargeBatchDrawsAsOneThreadWould) {
  engine::Texture tex(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      tex.SetPixel(x, y,
                   {static_cast<unsigned char>(4 * x), static_cast<unsigned char>(4 * y), 128,
                    static_cast<unsigned char>(64 + 2 * x + y)});
  // Overlapping rotated quads, one batch.
  std::vector<RasterVertex> v;
  std::vector<int> idx;
  for (int q = 0; q < 12; ++q) {
    const float cx = 60.0f + 80.0f * static_cast<float>(q), cy = 150.0f + 60.0f * static_cast<float>(q % 5);
    const float c = std::cos(0.3f * static_cast<float>(q)) * 150, s = std::sin(0.3f * static_cast<float>(q)) * 150;
    const int base = static_cast<int>(v.size());
    const Color32 tint{255, static_cast<unsigned char>(255 - 15 * q), 255, 255};
    v.push_back({cx - c + s, cy - s - c, tint, 0, 0});
    v.push_back({cx + c + s, cy + s - c, tint, 1, 0});
    v.push_back({cx + c - s, cy + s + c, tint, 1, 1});
    v.push_back({cx - c - s, cy - s + c, tint, 0, 1});
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
  }
  engine::RasterThreads threads(3);
  for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive}) {
    Frame whole(1024, 600, {20, 40, 60, 255}), strips(1024, 600, {20, 40, 60, 255});
    auto r = whole.Rasterizer(&threads);
    r.DrawTriangles(&tex, blend, v.data(), idx.data(), static_cast<int>(idx.size()));
    auto rs = strips.Rasterizer();
    for (int y = 0; y < 600; y += 16) {
      engine::PixelRect strip{0, y, 1024, 16};
      rs.SetClip(&strip);
      rs.DrawTriangles(&tex, blend, v.data(), idx.data(), static_cast<int>(idx.size()));
    }
    EXPECT_EQ(whole.pixels, strips.pixels) << engine::EnumName(blend);
    EXPECT_NE(whole.At(320, 240), (Color32{20, 40, 60, 255}));
  }
}

// A frame that goes through every span kind: a magnified opaque backdrop,
// lanes in perspective (the texture's row the same along a pixel row),
// mirrored, stretched and shrunk, rotated, tinted, point-sampled, vertex
// colours, texel for pixel, each blend mode, over texels that are empty,
// solid or in between. Its hash pins the pixels: a faster path must give
// the same ones.
struct Scene {
  engine::Texture backdrop{96, 54}, lane{48, 64}, glow{32, 32};
  std::vector<RasterVertex> v;
  std::vector<int> idx;

  Scene() {
    std::mt19937 random(28);
    auto byte = [&] { return static_cast<unsigned char>(random() & 255); };
    for (int y = 0; y < 54; ++y)
      for (int x = 0; x < 96; ++x) backdrop.SetPixel(x, y, {byte(), byte(), byte(), 255});
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 48; ++x) {
        // Runs of empty and solid texels with soft ones between.
        const int band = (x / 5 + y / 7) % 4;
        const unsigned char a = band == 0 ? 0 : band == 1 ? 255 : byte();
        lane.SetPixel(x, y, {byte(), byte(), byte(), a});
      }
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) glow.SetPixel(x, y, {byte(), 200, byte(), static_cast<unsigned char>(8 * x)});
  }
  // A quad of four corners (top left, top right, bottom right, bottom left).
  void Corners(std::initializer_list<float> xy, Color32 c, float u0 = 0, float u1 = 1) {
    const float* p = xy.begin();
    v.clear();
    v.push_back({p[0], p[1], c, u0, 0});
    v.push_back({p[2], p[3], c, u1, 0});
    v.push_back({p[4], p[5], c, u1, 1});
    v.push_back({p[6], p[7], c, u0, 1});
    idx = {0, 1, 2, 0, 2, 3};
  }
  void Draw(SoftwareRasterizer& r, const engine::Texture* tex, BlendMode blend) {
    r.DrawTriangles(tex, blend, v.data(), idx.data(), static_cast<int>(idx.size()));
  }
};

std::uint64_t Fnv(const std::vector<std::uint32_t>& pixels) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint32_t p : pixels)
    for (int i = 0; i < 4; ++i) h = (h ^ ((p >> (8 * i)) & 255)) * 1099511628211ull;
  return h;
}

TEST(SoftwareRasterizer, AFrameOfEverySpanKindKeepsItsPixels) {
  Scene sc;
  Frame f(1024, 600, {10, 20, 30, 255});
  engine::RasterThreads threads(3);
  auto r = f.Rasterizer(&threads);
  const Color32 white{255, 255, 255, 255};
  // The backdrop magnified a little over twice, off whole pixels, past the frame's edges.
  sc.Corners({-40.3f, -25.7f, 1075.1f, -25.7f, 1075.1f, 625.6f, -40.3f, 625.6f}, white);
  sc.Draw(r, &sc.backdrop, BlendMode::Alpha);
  // Lanes in perspective: narrow at the top, wide at the bottom.
  sc.Corners({420.2f, 100.5f, 600.7f, 100.5f, 980.4f, 590.2f, 40.6f, 590.2f}, white);
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  sc.Corners({470.0f, 120.0f, 550.0f, 120.0f, 700.0f, 560.0f, 320.0f, 560.0f}, {255, 180, 90, 200}, 1, 0);
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  sc.Corners({300.5f, 200.0f, 330.5f, 200.0f, 420.5f, 500.0f, 100.5f, 500.0f}, white);
  sc.Draw(r, &sc.lane, BlendMode::Additive);
  // The lane squeezed: nearly two texels a pixel across.
  sc.Corners({700.0f, 50.0f, 726.0f, 50.0f, 726.0f, 300.0f, 700.0f, 300.0f}, white);
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  // Point sampled and stretched.
  sc.lane.filterMode = engine::FilterMode::Point;
  sc.Corners({760.0f, 40.0f, 900.0f, 40.0f, 900.0f, 200.0f, 760.0f, 200.0f}, {200, 255, 255, 255});
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  sc.lane.filterMode = engine::FilterMode::Bilinear;
  // Rotated, and texel for pixel (a blit).
  sc.Corners({600.0f, 300.0f, 700.0f, 330.0f, 670.0f, 430.0f, 570.0f, 400.0f}, white);
  sc.Draw(r, &sc.glow, BlendMode::Alpha);
  sc.Corners({820.0f, 250.0f, 990.0f, 300.0f, 950.0f, 420.0f, 780.0f, 370.0f}, {200, 255, 120, 180});
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  sc.Corners({50.25f, 30.5f, 82.25f, 30.5f, 82.25f, 62.5f, 50.25f, 62.5f}, white);
  sc.Draw(r, &sc.glow, BlendMode::Alpha);
  sc.Corners({120.0f, 30.0f, 184.0f, 30.0f, 184.0f, 94.0f, 120.0f, 94.0f}, {90, 255, 255, 255});
  sc.Draw(r, &sc.glow, BlendMode::Multiply);
  sc.Corners({200.0f, 30.0f, 300.0f, 30.0f, 300.0f, 94.0f, 200.0f, 94.0f}, white);
  sc.Draw(r, &sc.glow, BlendMode::Opaque);
  // Colours alone: one translucent colour, and a gradient of vertex colours.
  sc.Corners({0.0f, 420.0f, 1024.0f, 420.0f, 1024.0f, 470.0f, 0.0f, 470.0f}, {107, 217, 155, 168});
  sc.Draw(r, nullptr, BlendMode::Alpha);
  sc.Corners({10.0f, 480.0f, 400.0f, 480.0f, 400.0f, 580.0f, 10.0f, 580.0f}, white);
  sc.v[1].color = {255, 0, 0, 128};
  sc.v[2].color = {0, 0, 255, 0};
  sc.Draw(r, &sc.lane, BlendMode::Alpha);
  sc.Draw(r, nullptr, BlendMode::Additive);
  EXPECT_EQ(Fnv(f.pixels), 6882403920558137871u);
}

}  // namespace
