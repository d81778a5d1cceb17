/*
 * Registers the abstract mesh effect type, which adds no fields.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(BaseMeshEffect, "engine.BaseMeshEffect") {}

}  // namespace engine
