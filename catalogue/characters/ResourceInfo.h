#pragma once
// Actor.ResourceInfo: the sprites of one character animation, frames in order.
// Character rows hold one per common animation; the character displays draw
// them through ID::ActorID::GetSprite.
#include <memory>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"

namespace Actor {

class ResourceInfo : public engine::Reflectable {
  TW_TYPE(ResourceInfo, engine::Reflectable)
 public:
  std::vector<std::shared_ptr<engine::Sprite>> Sprites;
};

}  // namespace Actor
