#pragma once
// A text label, drawn through SDL_ttf with the CJK default font unless it
// has its own. Rich text (unless supportRichText is off) knows
// <color=#rrggbb[aa]>, <size=NN%> (or <size=NN>), <b> and their closing tags.
// Lines wrap at the rect's width unless horizontalOverflow is Overflow;
// lines below the rect are left out unless verticalOverflow is Overflow.
//
// Outline: outlineWidth (canvas units) and outlineColor, unless its own
// material sets "_OutlineWidth" (a fraction of the font size) and
// "_OutlineColor". Shadow and Outline effects on the object draw copies of
// the glyphs in their colour.
#include <memory>
#include <string>

#include "engine/anim/ITextTarget.h"
#include "engine/core/Enum.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Font;
class Material;

TW_ENUM(HorizontalWrapMode, Wrap, Overflow)
TW_ENUM(VerticalWrapMode, Truncate, Overflow)

class Text : public Graphic, public ILayoutElement, public ITextTarget {
  TW_TYPE(Text, Graphic)
 public:
  Text() = default;
  Text(const Text& other);

  const std::string& GetText() const { return text_; }
  // A typewriter types into a text.
  std::string GetTextValue() const override { return text_; }
  void SetTextValue(const std::string& text) override { SetText(text); }
  void SetText(const std::string& s);
  std::shared_ptr<Font> GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> f);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool SupportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool on);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float outlineWidth = 0;
  Color outlineColor = Color::Black();

  // The label's own material (made from the shared one on first use), whose
  // outline parameters the label reads.
  Material* GetFontMaterial();
  // The outline it draws with, in canvas units, and its colour.
  float EffectiveOutlineWidth() const;
  Color EffectiveOutlineColor() const;

  const Texture* MainTexture() const override;
  // The drawn image of the text (made on first draw or measure).
  std::shared_ptr<Texture> TextTexture() const { return texture_; }
  // Lays out and draws the text now at the given pixels per canvas unit.
  void UpdateTexture(float pixelScale);

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return 0; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return 0; }

  void Draw(const UIDrawContext& ctx) override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnRectTransformDimensionsChange() override;

 private:
  TextStyle Style() const;
  float LayoutScale() const;
  std::string Key(float pixelScale) const;
  // The image's quad in local space (content size plus outline margin).
  Rect ImageRect() const;

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  std::shared_ptr<Material> ownMaterial_;

  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Texture> mask_;
  unsigned maskVersion_ = 0;
  std::string textureKey_;
  Vector2 contentSize_{0, 0};
  float margin_ = 0;
  float textureScale_ = 1;
};

}  // namespace engine
