#pragma once
// Lays out and draws text with SDL_ttf.
//
// Rich text (when the style allows it) knows <color=#rrggbb> (or #rrggbbaa),
// <size=NN%> (or <size=NN> in units), <b>, and their closing tags; any other
// '<' is text. Lines break at "\n", and when a wrap width is given, between
// words and between CJK characters (closing punctuation stays with the
// character before it).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Texture;

// The drawn text: its laid-out size in units, and the margin in units that
// the image has around it on every side (room for the outline).
struct TextImage {
  Vector2 size{0, 0};
  float margin = 0;
};

class TextRenderer {
 public:
  // Size of the laid-out text in units; wrapWidth <= 0 does not wrap.
  static Vector2 Measure(const std::string& text, const TextStyle& style, float wrapWidth, float pixelScale);
  // Draws into out (resized to the text's pixel size, rows top to bottom;
  // lines aligned within it by the style's horizontal alignment). Lines that
  // do not fit in maxHeight (> 0) are left out.
  static TextImage Render(const std::string& text, const TextStyle& style, float wrapWidth, float maxHeight,
                        float pixelScale, Texture& out);
};

}  // namespace engine
