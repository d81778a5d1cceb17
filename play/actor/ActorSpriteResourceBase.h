#pragma once
// Actor.ActorSpriteResourceBase<TAnimeID>: a sprite sheet as a data asset, one
// list of frames per animation value. The generic base for sheets that are not
// a character record; the game itself uses none.
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/characters/ResourceInfo.h"
#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"
#include "play/actor/IActorSpriteResource.h"

namespace Actor {

template <class TAnimeID>
class ActorSpriteResourceBase : public engine::Asset, public IActorSpriteResource {
  TW_TYPE_INLINE(ActorSpriteResourceBase, "Actor.ActorSpriteResourceBase", engine::Asset)
 public:
  ActorSpriteResourceBase() = default;

  const std::vector<ResourceInfo>& Animations() const { return _infos; }

  // No catching here: a frame outside the sheet is the caller's failure
  // (std::out_of_range).
  std::shared_ptr<engine::Sprite> GetSprite(std::int32_t animeID, std::int32_t index) const override {
    return _infos.at(static_cast<std::size_t>(animeID)).Sprites.at(static_cast<std::size_t>(index));
  }

 protected:
  // One empty slot in a new sheet.
  std::vector<ResourceInfo> _infos = std::vector<ResourceInfo>(1);
};

}  // namespace Actor
