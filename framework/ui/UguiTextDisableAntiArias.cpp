/*
 * Switches a font's glyph texture to point filtering, once, in Start.
 */
#include "framework/ui/UguiTextDisableAntiArias.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

TW_DEFINE_TYPE(UguiTextDisableAntiArias, "UguiTextDisableAntiArias") {}

void UguiTextDisableAntiArias::Start() {
  engine::Behaviour::Start();
  engine::Text* text = GetComponent<engine::Text>();
  // An object without a Text stops here, before its font is read.
  engine::NotNull(text);
  // A text with no font set changes the default font's texture instead.
  std::shared_ptr<engine::Font> font = text->GetFont() ? text->GetFont() : engine::Font::Default();
  std::shared_ptr<engine::Texture>& tex = font->GetMaterial()->mainTexture;
  engine::NotNull(tex)->filterMode = engine::FilterMode::Point;
}
