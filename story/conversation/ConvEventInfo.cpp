/*
 * Registers a component type that has no fields to list.
 */
#include "story/conversation/ConvEventInfo.h"

#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(ConvEventInfo, "ConvEventInfo") {}
