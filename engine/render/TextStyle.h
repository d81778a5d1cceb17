#pragma once
// How a text is laid out and drawn. Sizes are in the caller's units; the
// renderer multiplies them by its pixel scale.
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

TW_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
        LowerCenter, LowerRight)
TW_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

// Horizontal (0 left, 0.5 centre, 1 right) and vertical (0 top, 0.5 middle,
// 1 bottom) place of an anchor.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorYFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

struct TextStyle {
  const Font* font = nullptr;  // none: the default font
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  Color color = Color::White();  // of text outside <color> tags
  float outlineWidth = 0;        // 0: no outline
  Color outlineColor = Color::Black();
};

}  // namespace engine
