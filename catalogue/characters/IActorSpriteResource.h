#pragma once
// Actor.IActorSpriteResource: what a character sprite player draws from (a
// frame of an animation). ID::ActorID implements it; a player holds the
// value (an AnyID) and asks it for a frame each time it draws.
#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"
#include "masterdata/id/IID.h"

namespace ID {

namespace iface {
struct IActorSpriteResource {
  static const InterfaceInfo& Info();
  struct Ops {
    std::shared_ptr<engine::Sprite> (*GetSprite)(std::int32_t value, std::int32_t animeID, std::int32_t index);
  };
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](std::int32_t v, std::int32_t animeID, std::int32_t index) { return T(v).GetSprite(animeID, index); },
    };
    return &ops;
  }
};
}  // namespace iface

template <class T>
concept IActorSpriteResource = IID<T> && DeclaresInterface<T, iface::IActorSpriteResource> &&
                               requires(const T c, std::int32_t n) {
                                 { c.GetSprite(n, n) } -> std::convertible_to<std::shared_ptr<engine::Sprite>>;
                               };

}  // namespace ID
