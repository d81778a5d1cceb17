#include "catalogue/world/SpriteLoad.h"

#include "engine/render/Texture.h"
#include "masterdata/id/CachedAssets.h"

namespace ID {

engine::Routine LoadSpriteOnce(std::optional<std::string> address) {
  if (!address) co_return;
  co_yield CachedAssets::Load<engine::Sprite>(*address);
}

}  // namespace ID
