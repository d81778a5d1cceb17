/*
 * Turns a sprite, or a plain colour when there is none, into the quads and triangles of one UI
 * graphic. OnPopulateMesh takes the area from DrawingRect and hands it to AddFilled for filled
 * images and to AddPieces for the rest. Drawing, sizing and hit testing all read the sprite
 * through OverrideSprite, so a swapped-in sprite changes them together. PixelsPerUnit links sprite
 * pixels to canvas units for the preferred sizes, the native size and the sliced and tiled pieces.
 * The setters compare first and mark the graphic dirty only on a real change.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/WrappedQuad.h"

namespace engine {

// The sprite, image type and fill amount go through their setters, so a value set by name is
// clamped and marks the graphic dirty just as a call from code does.
TW_DEFINE_TYPE(Image, "engine.Image") {
  t.Field<std::shared_ptr<Sprite>>("sprite", [](const Image& i) { return i.sprite_; },
                                   [](Image& i, std::shared_ptr<Sprite> s) { i.SetSprite(std::move(s)); });
  // Not "type": in a layout that key names the component.
  t.Field<ImageType>("imageType", [](const Image& i) { return i.type_; },
                     [](Image& i, ImageType v) { i.SetType(v); });
  TW_FIELD(preserveAspect);
  TW_FIELD(fillCenter);
  TW_FIELD(fillMethod);
  TW_FIELD(fillOrigin);
  TW_FIELD(fillClockwise);
  t.Field<float>("fillAmount", [](const Image& i) { return i.fillAmount_; },
                 [](Image& i, float v) { i.SetFillAmount(v); });
  TW_FIELD(alphaHitTestMinimumThreshold);
  TW_FIELD(pixelsPerUnitMultiplier);
  t.Property("fillAmount", [](const Image& i) { return i.fillAmount_; }, [](Image& i, float v) { i.SetFillAmount(v); });
}

// overrideSprite_ is left out on purpose of the list: a copy made during a sprite swap starts on
// its own sprite, not on the swapped one.
Image::Image(const Image& other)
    : Graphic(other),
      ILayoutElement(other),
      ICanvasRaycastFilter(other),
      preserveAspect(other.preserveAspect),
      fillCenter(other.fillCenter),
      fillMethod(other.fillMethod),
      fillOrigin(other.fillOrigin),
      fillClockwise(other.fillClockwise),
      alphaHitTestMinimumThreshold(other.alphaHitTestMinimumThreshold),
      pixelsPerUnitMultiplier(other.pixelsPerUnitMultiplier),
      sprite_(other.sprite_),
      type_(other.type_),
      fillAmount_(other.fillAmount_) {}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  SetAllDirty();
}

// Passing null ends the override, and OverrideSprite falls back to sprite_.
void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
  if (s == overrideSprite_) return;
  overrideSprite_ = std::move(s);
  SetAllDirty();
}

void Image::SetType(ImageType t) {
  if (t == type_) return;
  type_ = t;
  SetAllDirty();
}

// Clamping comes before the comparison, so setting 1.5 on a full image changes nothing. Only the
// vertices are marked, because the preferred sizes don't depend on the fill.
void Image::SetFillAmount(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == fillAmount_) return;
  fillAmount_ = v;
  SetVerticesDirty();
}

const Texture* Image::MainTexture() const {
  auto s = OverrideSprite();
  if (s && s->texture) return s->texture.get();
  return Graphic::MainTexture();
}

// With a sprite at 200 on a canvas at 100 this gives 2, so 64 sprite pixels cover 32 canvas units.
// A missing sprite or canvas counts as 100, and a reference of zero or less gives 1, which keeps
// the division valid.
float Image::PixelsPerUnit() const {
  auto s = OverrideSprite();
  float spritePpu = s ? s->pixelsPerUnit : 100.0f;
  Canvas* c = GetCanvas();
  float refPpu = c ? c->referencePixelsPerUnit : 100.0f;
  return refPpu > 0 ? spritePpu / refPpu : 1.0f;
}

void Image::SetNativeSize() {
  auto s = OverrideSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  float ppu = PixelsPerUnit();
  // With both anchors at one point the size delta is the whole size; with anchors apart it would
  // be added to the stretch between them.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
  SetAllDirty();
}

// Sliced and tiled images ask only for their left and right borders, since the middle can take any
// width. Borders of 10 and 10 pixels at 2 pixels per unit give 10 units.
float Image::PreferredWidth() const {
  auto s = OverrideSprite();
  if (!s) return 0;
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) return (s->border.x + s->border.z) / PixelsPerUnit();
  return s->rect.width / PixelsPerUnit();
}

float Image::PreferredHeight() const {
  auto s = OverrideSprite();
  if (!s) return 0;
  if (type_ == ImageType::Sliced || type_ == ImageType::Tiled) return (s->border.y + s->border.w) / PixelsPerUnit();
  return s->rect.height / PixelsPerUnit();
}

// Shrinks the rect on one axis to the sprite's ratio and uses the pivot to share out the space
// left over. A 200 by 100 sprite in a 100 by 100 rect has ratio 2 against 1, so the height becomes
// 50, and a pivot y of 0.5 raises the bottom edge by 25.
Rect Image::DrawingRect() const {
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  auto s = OverrideSprite();
  if (!preserveAspect || !s || s->rect.height <= 0 || r.height <= 0) return r;
  float spriteRatio = s->rect.width / s->rect.height, rectRatio = r.width / r.height;
  Vector2 pivot = rectTransform()->Pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::AddPieces(VertexHelper& vh, const Rect& area) const {
  // Kept between calls so its storage is reused; it must be cleared each time, or the pieces of
  // the last image drawn on this thread would come along.
  thread_local std::vector<SpritePiece> pieces;
  pieces.clear();
  auto s = OverrideSprite();
  // Canvas units per sprite pixel, the inverse of PixelsPerUnit: 2 pixels per unit gives 0.5. The
  // floor keeps a zero multiplier from dividing by zero.
  float upp = 1.0f / std::max(1e-6f, PixelsPerUnit() * pixelsPerUnitMultiplier);
  switch (s ? type_ : ImageType::Simple) {
    case ImageType::Sliced:
      BuildSliced(s.get(), area, upp, fillCenter, pieces);
      break;
    case ImageType::Tiled:
      BuildTiled(s.get(), area, 1.0f / std::max(1e-6f, PixelsPerUnit()), pieces);
      break;
    default:
      BuildSimple(s.get(), area, pieces);
  }
  Color32 c = ToColor32(GetColor());
  const Vector2 offset = TextureOffset();
  const bool repeat = s && s->texture && s->texture->wrapMode == TextureWrapMode::Repeat;
  for (const SpritePiece& p : pieces) {
    // Shifted texture coordinates can run past the texture's edge, so these quads go through the
    // wrapping helper, which is told whether the texture repeats.
    if (offset != Vector2(0, 0)) {
      AddWrappedQuad(vh, p.min, p.max, p.uvMin + offset, p.uvMax + offset, c, repeat);
      continue;
    }
    UIVertex q[4] = {{{p.min.x, p.min.y, 0}, c, {p.uvMin.x, p.uvMin.y}},
                     {{p.min.x, p.max.y, 0}, c, {p.uvMin.x, p.uvMax.y}},
                     {{p.max.x, p.max.y, 0}, c, {p.uvMax.x, p.uvMax.y}},
                     {{p.max.x, p.min.y, 0}, c, {p.uvMax.x, p.uvMin.y}}};
    vh.AddUIVertexQuad(q);
  }
}

Vector2 Image::TextureOffset() const {
  const std::shared_ptr<Material> material = GetMaterial();
  return material ? material->mainTextureOffset : Vector2(0, 0);
}

namespace {

// Where the ray from c at angle (degrees) leaves the rectangle.
Vector2 Boundary(const Rect& r, Vector2 c, float degrees) {
  float a = degrees * 0.017453292f;
  Vector2 d(std::cos(a), std::sin(a));
  // Distance to the nearest edge ahead. An edge counts only if the ray heads towards it, and one
  // that c already lies on is passed over, so a ray from the bottom edge can still reach the
  // others. The direction thresholds absorb the rounding of sine and cosine at right angles.
  float t = 1e30f;
  auto consider = [&](float v) {
    if (v > 1e-6f) t = std::min(t, v);
  };
  if (d.x > 1e-7f) consider((r.xMax() - c.x) / d.x);
  if (d.x < -1e-7f) consider((r.xMin() - c.x) / d.x);
  if (d.y > 1e-7f) consider((r.yMax() - c.y) / d.y);
  if (d.y < -1e-7f) consider((r.yMin() - c.y) / d.y);
  // No edge lies ahead, as when c is on the bottom edge and the ray points down.
  if (t > 1e29f) return c;
  Vector2 p = c + d * t;
  return {std::clamp(p.x, r.xMin(), r.xMax()), std::clamp(p.y, r.yMin(), r.yMax())};
}

}  // namespace

// Horizontal and vertical fills are one quad. Radial fills are a triangle fan around a centre,
// whose rim runs from the start angle to the end angle by way of the rect's corners in between.
void Image::AddFilled(VertexHelper& vh, const Rect& r) const {
  float amount = fillAmount_;
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
  auto s = OverrideSprite();
  Rect uv = s ? s->UvRect() : Rect{0, 0, 1, 1};
  Color32 c = ToColor32(GetColor());
  const Vector2 offset = TextureOffset();
  auto vert = [&](Vector2 p) {
    // Texture coordinates follow from the position in the full rect, so a partial fill cuts the
    // sprite instead of squeezing it.
    Vector2 t((p.x - r.x) / r.width, (p.y - r.y) / r.height);
    return UIVertex{{p.x, p.y, 0}, c, Vector2(uv.x + t.x * uv.width, uv.y + t.y * uv.height) + offset};
  };
  auto quad = [&](float x0, float y0, float x1, float y1) {
    UIVertex q[4] = {vert({x0, y0}), vert({x0, y1}), vert({x1, y1}), vert({x1, y0})};
    vh.AddUIVertexQuad(q);
  };
  if (fillMethod == FillMethod::Horizontal) {
    float w = r.width * amount;
    if (fillOrigin == 1)
      quad(r.xMax() - w, r.yMin(), r.xMax(), r.yMax());
    else
      quad(r.xMin(), r.yMin(), r.xMin() + w, r.yMax());
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    float h = r.height * amount;
    if (fillOrigin == 1)
      quad(r.xMin(), r.yMax() - h, r.xMax(), r.yMax());
    else
      quad(r.xMin(), r.yMin(), r.xMax(), r.yMin() + h);
    return;
  }
  float range = 360;
  Vector2 center = r.center();
  float cwStart = -90;
  // Keeps the origin within 0 to 3, the range of the tables below.
  int o = fillOrigin & 3;
  if (fillMethod == FillMethod::Radial360) {
    const float starts[4] = {-90, 0, 90, 180};
    cwStart = starts[o];
  } else if (fillMethod == FillMethod::Radial180) {
    range = 180;
    const Vector2 centers[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                {r.xMax(), r.center().y}};
    const float starts[4] = {180, 90, 0, -90};
    center = centers[o];
    cwStart = starts[o];
  } else {
    range = 90;
    const Vector2 centers[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    const float starts[4] = {90, 0, -90, 180};
    center = centers[o];
    cwStart = starts[o];
  }
  float dir = fillClockwise ? -1.0f : 1.0f;
  // The tables hold clockwise starts, and angles grow anticlockwise. An anticlockwise fill starts
  // at the other end of the range: Radial90 from the bottom left runs from 90 down to 0 clockwise,
  // and from 0 up to 90 otherwise.
  float start = fillClockwise ? cwStart : cwStart - range;
  float sweep = amount * range;
  std::vector<std::pair<float, Vector2>> points;  // progress along the sweep, point
  points.emplace_back(0.0f, Boundary(r, center, start));
  const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  // Without the corners the fan would cut straight across them. For a square with Radial360,
  // origin 0, clockwise and amount 0.25, the start is -90 and the sweep 90; the bottom-left corner
  // at -135 has progress 45 and is kept, while the top-left at 135 has progress 135 and is not.
  for (const Vector2& k : corners) {
    Vector2 d = k - center;
    // A Radial90 centre is itself a corner and has no angle.
    if (std::abs(d.x) < 1e-4f && std::abs(d.y) < 1e-4f) continue;
    float a = std::atan2(d.y, d.x) * 57.29578f;
    float p = std::fmod((a - start) * dir, 360.0f);
    if (p < 0) p += 360.0f;
    // Corners at either end of the sweep are dropped, as the boundary points already stand there.
    if (p > 1e-3f && p < sweep - 1e-3f) points.emplace_back(p, k);
  }
  points.emplace_back(sweep, Boundary(r, center, start + dir * sweep));
  // Corners were added in table order; the fan needs its rim in sweep order.
  std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
  int base = vh.currentVertCount();
  vh.AddVert(vert(center));
  for (auto& [p, pt] : points) vh.AddVert(vert(pt));
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) vh.AddTriangle(base, base + 1 + i, base + 2 + i);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  Rect area = DrawingRect();
  if (type_ == ImageType::Filled)
    AddFilled(vh, area);
  else
    AddPieces(vh, area);
}

// Finds the sprite pixel under the screen point and compares its alpha with the threshold. At 0.5,
// an alpha of 127 misses (0.498) and 128 hits. A threshold above 1 can't be met, so it refuses all
// hits, and with no pixels to read the whole rect takes them.
bool Image::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  auto s = OverrideSprite();
  if (!s || !s->texture || s->texture->Width() == 0) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), sp, cam, local)) return false;
  Rect r = DrawingRect();
  if (r.width <= 0 || r.height <= 0) return false;
  float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  int px = static_cast<int>(std::floor(s->rect.x + u * s->rect.width));
  int py = static_cast<int>(std::floor(s->rect.y + v * s->rect.height));
  // A point on the right edge has u = 1, which can land one column past the texture.
  px = std::clamp(px, 0, s->texture->Width() - 1);
  py = std::clamp(py, 0, s->texture->Height() - 1);
  // Texture rows run top to bottom; sprite rects count from the bottom.
  Color32 c = s->texture->GetPixel(px, s->texture->Height() - 1 - py);
  return c.a / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
