/*
 * Renders a label's text into a texture and draws it as one quad. Setters store the new value and
 * mark the layout or vertices dirty; Draw then works out the pixels per canvas unit, and
 * UpdateTexture renders again only if the Key has changed. OnPopulateMesh places the quad using
 * the size, margin and scale saved by that render, so these must stay in step with the texture.
 * Preferred sizes are measured separately with the same Style and leave the texture alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

TW_DEFINE_TYPE(Text, "engine.Text") {
  t.Implements<ITextTarget>();
  t.Field<std::string>("text", [](const Text& x) { return x.text_; }, [](Text& x, std::string v) { x.SetText(v); });
  t.Field<std::shared_ptr<Font>>("font", [](const Text& x) { return x.font_; },
                                 [](Text& x, std::shared_ptr<Font> f) { x.SetFont(std::move(f)); });
  t.Field<int>("fontSize", [](const Text& x) { return x.fontSize_; }, [](Text& x, int v) { x.SetFontSize(v); });
  t.Field<FontStyle>("fontStyle", [](const Text& x) { return x.fontStyle_; },
                     [](Text& x, FontStyle v) { x.SetFontStyle(v); });
  t.Field<float>("lineSpacing", [](const Text& x) { return x.lineSpacing_; },
                 [](Text& x, float v) { x.SetLineSpacing(v); });
  t.Field<bool>("supportRichText", [](const Text& x) { return x.supportRichText_; },
                [](Text& x, bool v) { x.SetSupportRichText(v); });
  t.Field<TextAnchor>("alignment", [](const Text& x) { return x.alignment_; },
                      [](Text& x, TextAnchor v) { x.SetAlignment(v); });
  t.Field<HorizontalWrapMode>("horizontalOverflow", [](const Text& x) { return x.horizontalOverflow_; },
                              [](Text& x, HorizontalWrapMode v) { x.SetHorizontalOverflow(v); });
  t.Field<VerticalWrapMode>("verticalOverflow", [](const Text& x) { return x.verticalOverflow_; },
                            [](Text& x, VerticalWrapMode v) { x.SetVerticalOverflow(v); });
  TW_FIELD(outlineWidth);
  TW_FIELD(outlineColor);
  // Exposes the integer size as a float and rounds on writing, so 14.6 sets 15.
  t.Property("fontSize", [](const Text& x) { return static_cast<float>(x.fontSize_); },
             [](Text& x, float v) { x.SetFontSize(static_cast<int>(std::lround(v))); });
}

// The own material is duplicated so that changing one label's outline leaves the other's alone.
// The texture, mask and key start empty, so the copy renders its own image.
Text::Text(const Text& other)
    : Graphic(other),
      ILayoutElement(other),
      outlineWidth(other.outlineWidth),
      outlineColor(other.outlineColor),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_),
      fontStyle_(other.fontStyle_),
      lineSpacing_(other.lineSpacing_),
      supportRichText_(other.supportRichText_),
      alignment_(other.alignment_),
      horizontalOverflow_(other.horizontalOverflow_),
      verticalOverflow_(other.verticalOverflow_),
      ownMaterial_(other.ownMaterial_ ? std::make_shared<Material>(*other.ownMaterial_) : nullptr) {}

void Text::SetText(const std::string& s) {
  if (s == text_) return;
  text_ = s;
  SetLayoutDirty();
}
void Text::SetFont(std::shared_ptr<Font> f) {
  if (f == font_) return;
  font_ = std::move(f);
  SetLayoutDirty();
}
void Text::SetFontSize(int size) {
  size = std::clamp(size, 0, 1000);
  if (size == fontSize_) return;
  fontSize_ = size;
  SetLayoutDirty();
}
void Text::SetFontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  SetLayoutDirty();
}
void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  SetLayoutDirty();
}
void Text::SetSupportRichText(bool on) {
  if (on == supportRichText_) return;
  supportRichText_ = on;
  SetLayoutDirty();
}
void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  // Alignment moves the text inside the rect without changing its preferred size, so no new layout
  // is asked for.
  SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m == horizontalOverflow_) return;
  horizontalOverflow_ = m;
  SetLayoutDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (m == verticalOverflow_) return;
  verticalOverflow_ = m;
  SetLayoutDirty();
}

// The first call copies the shared material, and from then on later changes to the shared one do
// not reach this label's copy. The label keeps ownership of the returned pointer.
Material* Text::GetFontMaterial() {
  if (!ownMaterial_) {
    auto shared = GetMaterial();
    ownMaterial_ = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    if (!shared) ownMaterial_->shader = "UI/Text";
  }
  return ownMaterial_.get();
}

float Text::EffectiveOutlineWidth() const {
  const Material* m = ownMaterial_ ? ownMaterial_.get() : GetMaterial().get();
  // A material property wins over the field, even when it is 0. It scales with the font: 0.1 at
  // size 20 gives 2 canvas units.
  if (m && m->HasProperty("_OutlineWidth")) return std::max(0.0f, m->GetFloat("_OutlineWidth")) * static_cast<float>(fontSize_);
  return std::max(0.0f, outlineWidth);
}

Color Text::EffectiveOutlineColor() const {
  const Material* m = ownMaterial_ ? ownMaterial_.get() : GetMaterial().get();
  if (m && m->HasProperty("_OutlineColor")) return m->GetColor("_OutlineColor");
  return outlineColor;
}

TextStyle Text::Style() const {
  TextStyle s;
  s.font = font_.get();
  s.fontSize = static_cast<float>(fontSize_);
  s.fontStyle = fontStyle_;
  s.lineSpacing = lineSpacing_;
  s.alignment = alignment_;
  s.richText = supportRichText_;
  Color c = GetColor();
  // Alpha is fixed at 1 here and applied through the quad's vertices instead, so fading a label
  // does not render its text again.
  s.color = {c.r, c.g, c.b, 1};
  s.outlineWidth = EffectiveOutlineWidth();
  s.outlineColor = EffectiveOutlineColor();
  return s;
}

float Text::LayoutScale() const {
  Canvas* c = GetCanvas();
  return c ? c->ScaleFactor() : 1.0f;
}

float Text::PreferredWidth() const {
  if (text_.empty() || !Runtime::Current()) return 0;
  // A wrap width of 0 means no wrapping, so this is the width of the unwrapped text.
  return TextRenderer::Measure(text_, Style(), 0, LayoutScale()).x;
}

float Text::PreferredHeight() const {
  if (text_.empty() || !Runtime::Current()) return 0;
  // The height depends on the rect's current width, so the width has to be settled first. A width
  // of zero or less measures as unwrapped.
  float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rectTransform() ? rectTransform()->GetRect().width : 0;
  return TextRenderer::Measure(text_, Style(), wrap > 0 ? wrap : 0, LayoutScale()).y;
}

// Joins the inputs of the rendered image into one string. A new setting that alters the image must
// be added here, or the old texture stays in use. Width counts only when wrapping and height only
// when truncating, with -1 otherwise, so resizing a label that overflows both ways keeps its
// image.
std::string Text::Key(float pixelScale) const {
  std::ostringstream k;
  TextStyle s = Style();
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  const Font* f = font_ ? font_.get() : nullptr;
  k << text_ << '\x1f' << (f ? f->path : "") << '|' << (f ? f->faceIndex : 0) << '|' << fontSize_ << '|'
    << static_cast<int>(fontStyle_) << '|' << lineSpacing_ << '|' << supportRichText_ << '|'
    << static_cast<int>(alignment_) << '|' << (horizontalOverflow_ == HorizontalWrapMode::Wrap ? r.width : -1) << '|'
    << (verticalOverflow_ == VerticalWrapMode::Truncate ? r.height : -1) << '|' << pixelScale << '|' << s.color.r
    << ',' << s.color.g << ',' << s.color.b << '|' << s.outlineWidth << '|' << s.outlineColor.r << ','
    << s.outlineColor.g << ',' << s.outlineColor.b << ',' << s.outlineColor.a;
  return k.str();
}

void Text::UpdateTexture(float pixelScale) {
  if (!Runtime::Current()) return;
  // The font's glyph texture decides the sampling (point or smooth).
  std::shared_ptr<Font> f = font_ ? font_ : Font::Default();
  const auto& glyphs = f->GetMaterial()->mainTexture;
  FilterMode filter = glyphs ? glyphs->filterMode : FilterMode::Bilinear;
  std::string key = Key(pixelScale);
  if (texture_ && key == textureKey_) {
    // The filter is not part of the key, so it is refreshed even when the image is reused.
    texture_->filterMode = filter;
    return;
  }
  if (!texture_) texture_ = std::make_shared<Texture>();
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  // Zero stands for no limit, so a collapsed rect gets a tiny positive width or height instead of
  // becoming unlimited.
  float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap ? std::max(r.width, 1e-3f) : 0;
  float maxH = verticalOverflow_ == VerticalWrapMode::Truncate ? std::max(r.height, 1e-3f) : 0;
  // Renders into the existing Texture object, so pointers handed out earlier by TextTexture see
  // the new image.
  TextImage img = TextRenderer::Render(text_, Style(), wrap, maxH, pixelScale, *texture_);
  contentSize_ = img.size;
  margin_ = img.margin;
  textureScale_ = pixelScale;
  texture_->filterMode = filter;
  textureKey_ = key;
}

const Texture* Text::MainTexture() const { return texture_.get(); }

Rect Text::ImageRect() const {
  if (!texture_ || texture_->Width() == 0) return {};
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  float w = contentSize_.x, h = contentSize_.y;
  // Shares out the free space by the anchor factor: a rect with x -100 and width 200, content 80
  // wide and a factor of 0.5 give -100 + 120 * 0.5 = -40.
  float x = r.x + (r.width - w) * AnchorX(alignment_);
  float top = r.yMax() - (r.height - h) * AnchorYFromTop(alignment_);
  // Converts pixels back to canvas units: 300 pixels at scale 2 make 150 units.
  float qw = static_cast<float>(texture_->Width()) / textureScale_;
  float qh = static_cast<float>(texture_->Height()) / textureScale_;
  // Shifted out by the margin so that the text itself, not the outline's border, lines up with the
  // rect.
  return {x - margin_, top + margin_ - qh, qw, qh};
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  // A mesh may be asked for before the first Draw, when there is no image to size the quad from.
  if (!texture_) UpdateTexture(LayoutScale());
  Rect q = ImageRect();
  if (q.width <= 0 || q.height <= 0) return;
  // The texture already holds the text and outline colours, so the vertices are white and add only
  // the graphic's alpha.
  Color32 c{255, 255, 255, ToByte(GetColor().a)};
  UIVertex v[4] = {{{q.xMin(), q.yMin(), 0}, c, {0, 0}}, {{q.xMin(), q.yMax(), 0}, c, {0, 1}},
                   {{q.xMax(), q.yMax(), 0}, c, {1, 1}}, {{q.xMax(), q.yMin(), 0}, c, {1, 0}}};
  vh.AddUIVertexQuad(v);
}

void Text::Draw(const UIDrawContext& ctx) {
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  Vector2 a = ctx.ToScreen(Vector3(m * Vector4(0, 0, 0, 1))), b = ctx.ToScreen(Vector3(m * Vector4(1, 0, 0, 1)));
  // The screen distance between local (0,0) and (1,0) is the number of pixels per canvas unit,
  // with parent scaling and rotation included.
  float scale = glm::length(b - a);
  // Steps of 1/64 keep tiny scale changes from rendering the text again: 1.503 becomes 96 / 64 =
  // 1.5. The lower bound also keeps ImageRect from dividing by zero.
  scale = std::clamp(std::round(scale * 64.0f) / 64.0f, 0.05f, 16.0f);
  UpdateTexture(scale);
  if (!texture_ || texture_->Width() == 0) return;
  thread_local VertexHelper vh;
  // The helper outlives the call, so the previous label's quad must be cleared first.
  vh.Clear();
  OnPopulateMesh(vh);
  if (vh.Vertices().empty()) return;
  // Shadow and outline effects draw the glyph shapes in their own colour.
  std::vector<Shadow*> effects;
  for (auto& c : gameObject()->Components())
    if (auto* s = dynamic_cast<Shadow*>(c.get()); s && s->IsActiveAndEnabled()) effects.push_back(s);
  if (!effects.empty()) {
    // The mask is rebuilt only after the texture's version has moved on, not for each effect or
    // frame.
    if (!mask_ || maskVersion_ != texture_->Version()) {
      mask_ = std::make_shared<Texture>(*texture_);
      auto& px = mask_->MutablePixels();
      // Whitens the colour of each four-byte pixel and keeps its alpha, so that the vertex colour
      // alone tints the shape.
      for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
      maskVersion_ = texture_->Version();
    }
    for (Shadow* s : effects) {
      Color ec = s->effectColor;
      if (s->useGraphicAlpha) ec.a *= GetColor().a;
      Color32 c32 = ToColor32(ec);
      thread_local VertexHelper sh;
      // One draw for each offset, reusing the label's quad and indices with moved, recoloured
      // vertices.
      for (Vector2 off : s->Offsets()) {
        sh.Clear();
        for (UIVertex v : vh.Vertices()) {
          v.position.x += off.x;
          v.position.y += off.y;
          v.color = c32;
          sh.AddVert(v);
        }
        sh.Indices() = vh.Indices();
        Emit(sh, mask_.get(), ctx);
      }
    }
  }
  // Drawn last so that the label lies over its effects.
  Emit(vh, texture_.get(), ctx);
}

void Text::OnRectTransformDimensionsChange() {
  Graphic::OnRectTransformDimensionsChange();
  // A new width can change the line breaks and with them the preferred height; unwrapped text
  // keeps its size.
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap) SetLayoutDirty();
}

}  // namespace engine
