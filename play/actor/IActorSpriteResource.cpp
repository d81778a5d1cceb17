/*
 * Wraps an ID value as a sprite resource by pairing its integer with its type's function table, so
 * a sprite player can use it through the common interface.
 */
#include "play/actor/IActorSpriteResource.h"

#include "catalogue/characters/IActorSpriteResource.h"

namespace Actor {
namespace {

// Asks the value's own type: the character catches and logs its failures.
class IDSpriteResource final : public IActorSpriteResource {
 public:
  IDSpriteResource(std::int32_t value, const ID::iface::IActorSpriteResource::Ops* ops) : value_(value), ops_(ops) {}

  std::shared_ptr<engine::Sprite> GetSprite(std::int32_t animeID, std::int32_t index) const override {
    return ops_->GetSprite(value_, animeID, index);
  }

 private:
  std::int32_t value_;
  // Not owned: the table must outlive this object. The value itself is copied.
  const ID::iface::IActorSpriteResource::Ops* ops_;
};

}  // namespace

std::shared_ptr<const IActorSpriteResource> SpriteResourceOf(const ID::AnyID& id) {
  const auto* ops = id.Ops<ID::iface::IActorSpriteResource>();
  // A null table marks an ID type that offers no sprites.
  if (!ops) return nullptr;
  return std::make_shared<IDSpriteResource>(id.IntValue(), ops);
}

}  // namespace Actor
