#pragma once
// Setters of a label's rich-text material parameters. Each writes the label's
// own material (made on first use), never the shared one. The outline's
// width (a fraction of the font size) and colour change the drawing; the
// other parameters are kept for effects that read them.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Text;
class Texture;
}  // namespace engine

class TextMaterialExtensions {
 public:
  static void SetFaceTex(engine::Text* text, std::shared_ptr<engine::Texture> value);
  static void SetOutlineColor(engine::Text* text, engine::Color value);
  static void SetOutlineTex(engine::Text* text, std::shared_ptr<engine::Texture> value);
  static void SetOutlineWidth(engine::Text* text, float value);
  static void SetOutlineSoftness(engine::Text* text, float value);
  static void SetUnderlayColor(engine::Text* text, engine::Color value);
  static void SetUnderlayOffsetX(engine::Text* text, float value);
  static void SetUnderlayOffsetY(engine::Text* text, float value);
  static void SetUnderlayDilate(engine::Text* text, float value);
  static void SetUnderlaySoftness(engine::Text* text, float value);
  static void SetGlowColor(engine::Text* text, engine::Color value);
  static void SetGlowOffset(engine::Text* text, float value);
  static void SetGlowInner(engine::Text* text, float value);
  static void SetGlowOuter(engine::Text* text, float value);
  static void SetGlowPower(engine::Text* text, float value);
};
