#pragma once
// The panel of the font aids: the counter texts (one with an outline) and a
// grid of copies of a text, on a canvas above the scene.
#include "engine/core/GameObject.h"

struct FontTestPanel {
  static constexpr int kCopies = 48;
  // Made under parent, hidden; its aids wake when it is first shown.
  static engine::GameObject* Make(engine::Transform& parent);
};
