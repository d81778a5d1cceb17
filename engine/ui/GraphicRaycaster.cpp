/*
 * Registers the raycaster's type and its one field by name.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(GraphicRaycaster, "engine.GraphicRaycaster") { TW_FIELD(ignoreReversedGraphics); }

}  // namespace engine
