/*
 * Registers the slider type, which adds no fields of its own.
 */
#include "scenes/characters/select/ActorSelectSlider.h"

#include "engine/core/TypeInfo.h"

namespace ActorSelect {

TW_DEFINE_TYPE(ActorSelectSlider, "ActorSelect.ActorSelectSlider") {}

}  // namespace ActorSelect
