/*
 * Registers the number carousel's type, which adds no fields of its own.
 */
#include "framework/ui/TouchSliderInt.h"

#include "engine/core/TypeInfo.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(TouchSliderInt, "ValsetEngine.UI.TouchSliderInt") {}

}  // namespace ValsetEngine::UI
