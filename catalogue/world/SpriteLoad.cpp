#include "catalogue/world/SpriteLoad.h"

#include "engine/render/Texture.h"
#include "masterdata/id/CachedAssets.h"

namespace ID {

engine::Routine LoadSpriteOnce(std::optional<std::string> address) {
  if (!address) co_return;
  engine::Routine load = CachedAssets::Load<engine::Sprite>(*address);
  // Without a loader there is nothing to wait for; the frame is waited all the same.
  if (load.IsValid()) co_yield std::move(load);
  else co_yield nullptr;
}

}  // namespace ID
