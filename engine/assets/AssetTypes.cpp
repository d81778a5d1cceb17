#include "engine/assets/Font.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(TextAsset, "engine.TextAsset") {}
TW_DEFINE_TYPE(Font, "engine.Font") {
  TW_FIELD(file);
  TW_FIELD(size);
  TW_FIELD(faceIndex);
}
TW_DEFINE_TYPE(SpriteAtlas, "engine.SpriteAtlas") { TW_FIELD(tag); }

}  // namespace engine
