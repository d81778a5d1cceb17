#pragma once
// Sprite atlases are accepted and loaded, but sprites are drawn from their
// own textures, so an atlas holds nothing.
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Sprite;

class SpriteAtlas : public Asset {
  TW_TYPE(SpriteAtlas, Asset)
 public:
  std::string tag;

  int SpriteCount() const { return 0; }
  std::shared_ptr<Sprite> GetSprite(const std::string& /*name*/) const { return nullptr; }
};

}  // namespace engine
