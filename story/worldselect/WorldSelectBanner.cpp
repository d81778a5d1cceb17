/*
 * Shows a world's picture on a button, taking the sprites from the asset cache by the world's
 * address.
 */
#include "story/worldselect/WorldSelectBanner.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "flow/cache/AssetsCache.h"
#include "framework/ui/AnimButton.h"

namespace WorldSelect {

TW_DEFINE_TYPE(WorldSelectBanner, "WorldSelect.WorldSelectBanner") { TW_FIELD(Button); }

// Looked up on first use and then kept. The copy constructor leaves the cached pointer out, so a
// copy finds its own transform.
engine::RectTransform* WorldSelectBanner::RectTransform() {
  if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
  return rectTransform_.Get();
}

void WorldSelectBanner::SetMapID(ID::MapID world) {
  MapID = world;
  const std::string address = world == ID::MapID::All ? ID::MapID::AllBannerAddres() : world.BannerAddress();
  // Reads the cache without waiting; WorldSelectDialog loads these addresses before it creates
  // banners.
  if (Button) Button->SetSprites(AssetsCache::Get<engine::Sprite>(address));
}

void WorldSelectBanner::OnIndexChanged(int /*index*/) {}

void WorldSelectBanner::OnCloned(const engine::CloneMap& map) {
  Behaviour::OnCloned(map);
  engine::Retarget(Button, map);
}

}  // namespace WorldSelect
