#pragma once
// Picture.PictureClipInfo: how a picture sits inside its frame (the jacket
// framing of a song info; the picture catalogue places pictures with it).
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Graphic;
}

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

  // Pivot, Angle and Scale of orig.
  virtual void Copy(const PictureClipInfo& orig);
  // Places graphic as a base image: native size (when asked), at the local
  // origin, scaled, turned, with this pivot; anchored at (0, 0) when
  // resetPosition, else where it was.
  virtual void DoClip(engine::Graphic& graphic, bool resetPosition, bool setNativeSize) const;
  // Places graphic as a part over its base image: native size (when asked),
  // scaled, turned, and shifted by its own size times the pivot. Acts only
  // under a layout parent that has a layout parent; resetPosition does nothing.
  virtual void DoClipChild(engine::Graphic& graphic, bool resetPosition, bool setNativeSize) const;
};

}  // namespace Picture
