#pragma once
// The panel of the carousel test: a looping number carousel across the
// screen on a canvas above the scene.
#include "engine/core/GameObject.h"

struct TouchSliderTestPanel {
  // Made under parent, hidden; the test wakes when it is first shown.
  static engine::GameObject* Make(engine::Transform& parent);
};
