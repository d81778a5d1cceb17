#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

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

const Texture* RawImage::MainTexture() const { return texture_ ? texture_.get() : Graphic::MainTexture(); }

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture_ || !rt) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta({std::round(static_cast<float>(texture_->Width()) * uvRect_.width),
                    std::round(static_cast<float>(texture_->Height()) * uvRect_.height)});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  Color32 c = ToColor32(GetColor());
  float u0 = uvRect_.xMin(), u1 = uvRect_.xMax(), v0 = uvRect_.yMin(), v1 = uvRect_.yMax();
  auto quad = [&](float x0, float y0, float x1, float y1, float a0, float b0, float a1, float b1) {
    UIVertex q[4] = {{{x0, y0, 0}, c, {a0, b0}}, {{x0, y1, 0}, c, {a0, b1}}, {{x1, y1, 0}, c, {a1, b1}},
                     {{x1, y0, 0}, c, {a1, b0}}};
    vh.AddUIVertexQuad(q);
  };
  bool repeat = texture_ && texture_->wrapMode == TextureWrapMode::Repeat;
  bool inside = u0 >= 0 && u1 <= 1 && v0 >= 0 && v1 <= 1;
  if (!repeat || inside || u1 <= u0 || v1 <= v0) {
    quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1);
    return;
  }
  // Split where the coordinates cross whole numbers, so that every piece
  // reads the texture within 0..1.
  auto cuts = [](float a, float b) {
    std::vector<float> out{a};
    for (float k = std::floor(a) + 1; k < b; k += 1) out.push_back(k);
    out.push_back(b);
    return out;
  };
  auto us = cuts(u0, u1), vs = cuts(v0, v1);
  if (us.size() * vs.size() > 1024) {
    quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, v0, u1, v1);
    return;
  }
  auto xAt = [&](float u) { return r.xMin() + (u - u0) / (u1 - u0) * r.width; };
  auto yAt = [&](float v) { return r.yMin() + (v - v0) / (v1 - v0) * r.height; };
  for (size_t j = 0; j + 1 < vs.size(); ++j)
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      float base_u = std::floor(us[i]), base_v = std::floor(vs[j]);
      quad(xAt(us[i]), yAt(vs[j]), xAt(us[i + 1]), yAt(vs[j + 1]), us[i] - base_u, vs[j] - base_v,
           us[i + 1] - base_u, vs[j + 1] - base_v);
    }
}

}  // namespace engine
