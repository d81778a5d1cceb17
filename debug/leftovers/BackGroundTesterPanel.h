#pragma once
// The panel of the background tester: two patterned backgrounds over each
// other, scrolling, and a slider that fades from the main one to the sub one.
#include "engine/core/GameObject.h"

struct BackGroundTesterPanel {
  // Made under parent, hidden; the tester runs while it is shown.
  static engine::GameObject* Make(engine::Transform& parent);
};
