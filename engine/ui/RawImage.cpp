/*
 * Draws one texture as a quad over the rect, with uvRect choosing the part shown. Setters skip
 * equal values and otherwise mark the vertices dirty; OnPopulateMesh then builds the quad from the
 * current rect, uvRect and colour.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/WrappedQuad.h"

namespace engine {

// Reflected writes go through the setters, so they mark the vertices dirty too.
TW_DEFINE_TYPE(RawImage, "engine.RawImage") {
  t.Field<std::shared_ptr<Texture>>("texture", [](const RawImage& r) { return r.texture_; },
                                    [](RawImage& r, std::shared_ptr<Texture> t) { r.SetTexture(std::move(t)); });
  t.Field<Rect>("uvRect", [](const RawImage& r) { return r.uvRect_; }, [](RawImage& r, Rect v) { r.SetUvRect(v); });
}

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
  if (t == texture_) return;
  texture_ = std::move(t);
  SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
  if (r == uvRect_) return;
  uvRect_ = r;
  SetVerticesDirty();
}

// Without a texture the base graphic's one is used.
const Texture* RawImage::MainTexture() const { return texture_ ? texture_.get() : Graphic::MainTexture(); }

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  // Bringing the anchors together makes sizeDelta the full size: a 256 pixel wide texture with
  // uvRect.width 0.5 gives 128.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({std::round(static_cast<float>(texture_->Width()) * uvRect_.width),
                    std::round(static_cast<float>(texture_->Height()) * uvRect_.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  // The quad is asked to repeat only if the texture itself wraps that way.
  const bool repeat = texture_ && texture_->wrapMode == TextureWrapMode::Repeat;
  AddWrappedQuad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uvRect_.xMin(), uvRect_.yMin()},
                 {uvRect_.xMax(), uvRect_.yMax()}, ToColor32(GetColor()), repeat);
}

}  // namespace engine
