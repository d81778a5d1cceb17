/*
 * Passes each value to a label's font material under a fixed property name. Every setter takes the
 * same path: Own checks the label and fetches its material, then one SetTexture, SetColor or
 * SetFloat call writes the value. Nothing is cached here, so the material is fetched afresh on
 * each call, and the setters can be called in any order.
 */
#include "framework/ui/TextMaterialExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"

namespace {
// A null label stops in NotNull before any material is asked for. The returned pointer is
// borrowed: setters use it at once and don't keep it.
engine::Material* Own(engine::Text* text) { return engine::NotNull(text)->GetFontMaterial(); }
}  // namespace

// Taken by value and moved on, so a caller that passes a copy keeps its own share of the texture.
void TextMaterialExtensions::SetFaceTex(engine::Text* t, std::shared_ptr<engine::Texture> v) {
  Own(t)->SetTexture("_FaceTex", std::move(v));
}
void TextMaterialExtensions::SetOutlineColor(engine::Text* t, engine::Color v) { Own(t)->SetColor("_OutlineColor", v); }
void TextMaterialExtensions::SetOutlineTex(engine::Text* t, std::shared_ptr<engine::Texture> v) {
  Own(t)->SetTexture("_OutlineTex", std::move(v));
}
// The number goes through as given, with no clamping here.
void TextMaterialExtensions::SetOutlineWidth(engine::Text* t, float v) { Own(t)->SetFloat("_OutlineWidth", v); }
void TextMaterialExtensions::SetOutlineSoftness(engine::Text* t, float v) { Own(t)->SetFloat("_OutlineSoftness", v); }
void TextMaterialExtensions::SetUnderlayColor(engine::Text* t, engine::Color v) {
  Own(t)->SetColor("_UnderlayColor", v);
}
// X and Y are separate properties, so one can be changed without reading or rewriting the other.
void TextMaterialExtensions::SetUnderlayOffsetX(engine::Text* t, float v) { Own(t)->SetFloat("_UnderlayOffsetX", v); }
void TextMaterialExtensions::SetUnderlayOffsetY(engine::Text* t, float v) { Own(t)->SetFloat("_UnderlayOffsetY", v); }
void TextMaterialExtensions::SetUnderlayDilate(engine::Text* t, float v) { Own(t)->SetFloat("_UnderlayDilate", v); }
void TextMaterialExtensions::SetUnderlaySoftness(engine::Text* t, float v) {
  Own(t)->SetFloat("_UnderlaySoftness", v);
}
void TextMaterialExtensions::SetGlowColor(engine::Text* t, engine::Color v) { Own(t)->SetColor("_GlowColor", v); }
void TextMaterialExtensions::SetGlowOffset(engine::Text* t, float v) { Own(t)->SetFloat("_GlowOffset", v); }
void TextMaterialExtensions::SetGlowInner(engine::Text* t, float v) { Own(t)->SetFloat("_GlowInner", v); }
void TextMaterialExtensions::SetGlowOuter(engine::Text* t, float v) { Own(t)->SetFloat("_GlowOuter", v); }
void TextMaterialExtensions::SetGlowPower(engine::Text* t, float v) { Own(t)->SetFloat("_GlowPower", v); }
