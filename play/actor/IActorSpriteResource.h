#pragma once
// Actor.IActorSpriteResource: where a sprite player takes its frames from. A
// character value is one (its record's common animations), and so is a sprite
// sheet asset (ActorSpriteResourceBase).
#include <cstdint>
#include <memory>

#include "masterdata/id/AnyID.h"

namespace engine {
class Sprite;
}

namespace Actor {

class IActorSpriteResource {
 public:
  virtual ~IActorSpriteResource() = default;
  // The frame `index` of animation `animeID`; none when there is no such frame.
  virtual std::shared_ptr<engine::Sprite> GetSprite(std::int32_t animeID, std::int32_t index) const = 0;
};

// A value of an ID type that is a sprite resource (ID::ActorID), as a resource;
// none for a type that is not one.
std::shared_ptr<const IActorSpriteResource> SpriteResourceOf(const ID::AnyID& id);

}  // namespace Actor
