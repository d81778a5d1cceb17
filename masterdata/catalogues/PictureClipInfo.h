#pragma once
// Picture.PictureClipInfo: how a picture sits inside its frame (the jacket
// framing of a song info; the picture catalogue places pictures with it).
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace Picture {

class PictureClipInfo : public engine::Reflectable {
  TW_TYPE(PictureClipInfo, engine::Reflectable)
 public:
  PictureClipInfo() = default;
  PictureClipInfo(float pivotX, float pivotY, float angle, float scale)
      : Pivot(pivotX, pivotY), Angle(angle), Scale(scale) {}

  engine::Vector2 Pivot{0.5f, 0.5f};
  // Degrees.
  float Angle = 0.0f;
  float Scale = 1.0f;
};

}  // namespace Picture
