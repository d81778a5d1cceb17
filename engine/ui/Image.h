#pragma once
// Draws a sprite over its rect: whole, nine-sliced, tiled, or filled (a
// part of it from an origin: horizontally, vertically, or radially over 90,
// 180 or 360 degrees). Without a sprite it is a plain colour. Its material's
// main texture offset shifts the sprite's texture (wrapping round when the
// texture repeats; a filled image only shifts it).
//
// One sprite pixel covers canvas.referencePixelsPerUnit / sprite
// pixelsPerUnit canvas units (1 with both at 100).
#include <memory>

#include "engine/core/Enum.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

TW_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
TW_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
// Fill origins by method: Horizontal Left 0 Right 1; Vertical Bottom 0 Top 1;
// Radial90 BottomLeft 0 TopLeft 1 TopRight 2 BottomRight 3; Radial180 Bottom 0
// Left 1 Top 2 Right 3; Radial360 Bottom 0 Right 1 Top 2 Left 3.

class Image : public Graphic, public ILayoutElement, public ICanvasRaycastFilter {
  TW_TYPE(Image, Graphic)
 public:
  Image() = default;
  Image(const Image& other);

  std::shared_ptr<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s);
  // Shown instead of the sprite while set (sprite-swap transitions use it).
  std::shared_ptr<Sprite> OverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> s);
  ImageType GetType() const { return type_; }
  void SetType(ImageType t);
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  // Hits need at least this sprite alpha (0: the whole rect takes hits).
  float alphaHitTestMinimumThreshold = 0;
  float pixelsPerUnitMultiplier = 1;

  const Texture* MainTexture() const override;
  // Sprite pixels per canvas unit.
  float PixelsPerUnit() const;
  void SetNativeSize() override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect DrawingRect() const;
  // Its material's main texture offset; none without a material.
  Vector2 TextureOffset() const;
  void AddPieces(VertexHelper& vh, const Rect& area) const;
  void AddFilled(VertexHelper& vh, const Rect& area) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  ImageType type_ = ImageType::Simple;
  float fillAmount_ = 1;
};

}  // namespace engine
