/*
 * Registers the component under its type name, with no fields of its own.
 */
#include "framework/ui/CustomTouchInputModule.h"

#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(CustomTouchInputModule, "CustomTouchInputModule") {}
