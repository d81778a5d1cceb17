/*
 * Keeps images as byte buffers in memory and cuts sprites out of them. Resizing and pixel writes
 * raise a version counter that tells the renderer its upload is stale; sprites share ownership of
 * their texture and turn pixel rects into texture coordinates.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Texture, "engine.Texture") {
  TW_FIELD(filterMode);
  TW_FIELD(wrapMode);
}
TW_DEFINE_TYPE(Sprite, "engine.Sprite") {
  TW_FIELD(rect);
  TW_FIELD(pivot);
  TW_FIELD(pixelsPerUnit);
  TW_FIELD(border);
}

Texture::Texture(int width, int height) { Resize(width, height); }

// The GPU handle and its version are left at their defaults, so the copy shares no upload with its
// source.
Texture::Texture(const Texture& other)
    : Asset(other),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_) {}

void Texture::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Old pixels are not kept: every byte becomes 0, which is transparent black.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Widened before multiplying so large images do not overflow int; at width 10, pixel (3, 2)
  // starts at byte 92.
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
  ++version_;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace engine

namespace engine {

Rect Sprite::UvRect() const {
  // Avoids dividing by zero when there is no usable texture.
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
