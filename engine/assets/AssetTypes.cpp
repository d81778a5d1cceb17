/*
 * Defines the runtime type information of two asset types, listing the atlas's tag as its field.
 */
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(TextAsset, "engine.TextAsset") {}
TW_DEFINE_TYPE(SpriteAtlas, "engine.SpriteAtlas") { TW_FIELD(tag); }

}  // namespace engine
