#pragma once
// Draws triangles into a frame in memory (pixels of bytes r, g, b, a, as a
// texture's): what the off-screen device draws with. SDL's software renderer
// takes every textured or blended triangle through a generic per-pixel path
// over its whole bounding box, which at 1080p costs tens of milliseconds a
// frame; this walks only the covered spans and blends with integer
// arithmetic, the way SDL's blend modes do.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class RasterThreads;
class Texture;

// A vertex in frame pixels (origin top left, y down), texture coordinates
// 0..1 with v down the image's rows.
struct RasterVertex {
  float x = 0, y = 0;
  Color32 color{255, 255, 255, 255};
  float u = 0, v = 0;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class SoftwareRasterizer {
 public:
  // pitch in pixels; the frame (and the threads, if any) outlive the
  // rasteriser. Without threads every batch is drawn on the calling one.
  SoftwareRasterizer(std::uint32_t* pixels, int pitch, int width, int height, RasterThreads* threads = nullptr);

  // Pixels outside the clip stay as they are; none: the whole frame.
  void SetClip(const PixelRect* clip);
  // Triangles of three indices each; no texture: the vertex colours alone.
  // The texture is sampled as its filter mode says (point or bilinear),
  // clamped at its edges, and modulated by the vertex colour. A pixel
  // belongs to a triangle when its centre is inside (shared edges to one).
  // A large batch is drawn in bands of rows on the threads, if given.
  void DrawTriangles(const Texture* texture, BlendMode blend, const RasterVertex* vertices, const int* indices,
                     int indexCount);

 private:
  void DrawTriangle(const Texture* texture, BlendMode blend, const RasterVertex& a, const RasterVertex& b,
                    const RasterVertex& c, const PixelRect& clip);

  std::uint32_t* pixels_;
  int pitch_;
  int width_;
  int height_;
  RasterThreads* threads_;
  PixelRect clip_;
};

}  // namespace engine
