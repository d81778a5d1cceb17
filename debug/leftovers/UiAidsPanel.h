#pragma once
// The panel of the UI aids: an animated button whose press is logged and a
// rectangle that logs the UI callbacks it receives, on a canvas above the scene.
#include "engine/core/GameObject.h"

struct UiAidsPanel {
  // Made under parent, hidden; its aids wake when it is first shown.
  static engine::GameObject* Make(engine::Transform& parent);
};
