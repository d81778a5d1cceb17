/*
 * Writes one log line per callback, so the log shows which ones arrive and in what order; nothing
 * is passed on to the base class.
 */
#include "debug/leftovers/UIBehaviourTest.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(UIBehaviourTest, "UIBehaviourTest") {}

void UIBehaviourTest::OnRectTransformDimensionsChange() { engine::Log::Info("OnRectTransformDimensionsChange"); }
// Not an override, like OnDidApplyAnimationProperties below, so these two log only when called
// directly.
void UIBehaviourTest::OnBeforeTransformParentChanged() { engine::Log::Info("OnBeforeTransformParentChanged"); }
void UIBehaviourTest::OnTransformParentChanged() { engine::Log::Info("OnTransformParentChanged"); }
void UIBehaviourTest::OnDidApplyAnimationProperties() { engine::Log::Info("OnDidApplyAnimationProperties"); }
void UIBehaviourTest::OnCanvasGroupChanged() { engine::Log::Info("OnCanvasGroupChanged"); }
void UIBehaviourTest::OnCanvasHierarchyChanged() { engine::Log::Info("OnCanvasHierarchyChanged"); }
