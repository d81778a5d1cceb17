#pragma once
// The menu's "Check" folder: the sound test and the conversation checker.
#include "debug/overlay/DebugMenuInfo.h"

namespace engine {
class Transform;
}

struct CheckMenu {
  // The folder item; its tools are made (hidden) under parent.
  static DebugMenuInfo::Item Build(engine::Transform& parent);
};
