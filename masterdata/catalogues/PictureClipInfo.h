#pragma once
// Picture.PictureClipInfo: how one image is framed (pivot, angle, scale).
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
  float Angle = 0.0f;  // degrees about z
  float Scale = 1.0f;  // on all three axes
};

}  // namespace Picture
