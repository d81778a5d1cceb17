/*
 * Releases the driven values when a fitter is turned off.
 */
#include "framework/ui/LayoutSelfControllerBase.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(LayoutSelfControllerBase, "ValsetEngine.UI.LayoutSelfControllerBase") {}

// Replaces LayoutBase's version and so marks the rebuild itself.
void LayoutSelfControllerBase::OnDisable() {
  m_Tracker.Clear();
  Rebuild();
  engine::UIBehaviour::OnDisable();
}

}  // namespace ValsetEngine::UI
