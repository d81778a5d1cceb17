#pragma once
// An image in memory (RGBA, 8 bits a channel, rows top to bottom). The
// renderer uploads it on first draw; the asset store makes it from PNG files.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

TW_ENUM(FilterMode, Point, Bilinear, Trilinear)
TW_ENUM(TextureWrapMode, Repeat, Clamp)

class Texture : public Asset {
  TW_TYPE(Texture, Asset)
 public:
  Texture() = default;
  Texture(int width, int height);
  Texture(const Texture& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixel (x, y) with y = 0 at the top row.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& MutablePixels() { ++version_; return pixels_; }
  void Resize(int width, int height);
  // Bumps on every change, so the renderer knows to upload again.
  unsigned Version() const { return version_; }

  // How the drawing samples it: smoothed or nearest pixel; wrapped or clamped
  // when texture coordinates leave 0..1.
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // The renderer's own handle (an SDL texture), kept here to upload once.
  // Drawing reads textures as const, so these are mutable.
  mutable std::shared_ptr<void> gpuHandle;
  mutable unsigned gpuVersion = 0;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  unsigned version_ = 1;
};

// A rectangle of a texture with a pivot, drawn at pixelsPerUnit.
class Sprite : public Asset {
  TW_TYPE(Sprite, Asset)
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                          // in texture pixels, origin bottom-left
  Vector2 pivot{0.5f, 0.5f};          // normalised within rect
  float pixelsPerUnit = 100.0f;
  Vector4 border{0, 0, 0, 0};         // left, bottom, right, top, for sliced drawing

  // Size in world units.
  Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // The pivot in pixels from the rect's lower left corner.
  Vector2 PivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
  // Size in world units at scale 1 as a box (a sprite is flat: z is 0).
  Vector3 BoundsSize() const { return {Size().x, Size().y, 0.0f}; }
  // Centre of that box relative to the pivot.
  Vector3 BoundsCenter() const {
    return {(0.5f - pivot.x) * Size().x, (0.5f - pivot.y) * Size().y, 0.0f};
  }
  // Texture coordinates of the rect (0..1, origin bottom-left).
  Rect UvRect() const;
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);
};

}  // namespace engine
