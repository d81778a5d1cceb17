#pragma once
// The menu tree of the debug overlay and the windows it shows.
#include "debug/overlay/DebugMenuInfo.h"

namespace engine {
class Transform;
}

struct DebugMenuTree {
  // Fills root with the tree; its windows are made (hidden) under parent.
  static void Build(DebugMenuInfo& root, engine::Transform& parent);
};
