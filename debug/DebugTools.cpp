/*
 * Brings up the debug root, only in builds that enable it.
 */
#include "debug/DebugTools.h"

#include "debug/overlay/DebugRoot.h"

bool DebugTools::Install() {
  if (!Enabled()) return false;
  return DebugScene::DebugRoot::Ins() != nullptr;
}
