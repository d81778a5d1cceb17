#pragma once
// How the tool widgets draw a text box: its name (the look it stands for), the
// text's scale and the padding around it, in pixels.
#include <string>

#include "engine/core/Math.h"

namespace Rekkon {

struct GUIStyle {
  std::string name = "ControlLabel";
  float fontScale = 1.0f;
  engine::Vector2 padding{4.0f, 2.0f};
};

}  // namespace Rekkon
