#pragma once
// ID.PictureInfo: the asset of one layered picture: a base sprite placed per
// screen mask, and per expression the parts laid over it. Its sprites are
// loaded into a cache keyed by each reference's runtime key; drawing reads
// the cache only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/pictures/PartInfos.h"
#include "catalogue/pictures/PictureClipInfos.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Routine.h"
#include "masterdata/id/AnyID.h"
#include "masterdata/id/ValsetIDSO.h"
#include "masterdata/ids/PictureID.h"

namespace engine {
class Behaviour;
class Sprite;
}  // namespace engine

namespace ID {

class PictureInfo : public ValsetIDSOAutoLoad<PictureID> {
  TW_TYPE(PictureInfo, ValsetIDSOAutoLoad<PictureID>)
 public:
  using SpriteCache = std::map<std::string, std::shared_ptr<engine::Sprite>>;

  PictureInfo();
  // A run-time clone (what the start-up stores): the stored fields, with an
  // empty cache and IsLoaded false.
  PictureInfo(const PictureInfo& other);
  PictureInfo& operator=(const PictureInfo&) = delete;

  // The base image's placement on each screen mask.
  Picture::PictureClipInfos ClipInfos;
  // The base part; its reference names the base sprite.
  Picture::PartInfo BaseInfo;
  // The parts of each expression, index = the expression table's value.
  std::vector<Picture::PartInfos> VariationInfos;

  // PictureID::Parse of the stored value name.
  PictureID SourceID() const override;

  SpriteCache& SpriteCaches() { return state_->caches; }
  const SpriteCache& SpriteCaches() const { return state_->caches; }
  bool IsLoaded() const { return state_->isLoaded; }
  void IsLoaded(bool value) { state_->isLoaded = value; }

  // The cached base sprite; none until it is loaded.
  std::shared_ptr<engine::Sprite> BaseSprite() const;

  // Loads every sprite of the picture into the (emptied) cache, then calls
  // onEnd (may be empty). Advances once a frame; the caller runs it.
  engine::Routine LoadSprites(std::function<void()> onEnd = {});
  // Runs LoadSprites as a routine of behaviour.
  void LoadSpritesAsync(engine::Behaviour& behaviour, std::function<void()> onEnd = {});
  // IsLoaded false and an empty cache; the sprites go once nobody else holds them.
  void ReleaseSprites();

  // What LoadSprites loads, in load order: each distinct part reference that
  // names an asset, expression by expression, then the base reference.
  std::vector<engine::AssetReferenceSprite> SpriteDependencies() const;

  // The parts of an expression (any expression table's value); none outside VariationInfos.
  const Picture::PartInfos* GetVariationInfo(const AnyID& varID) const;

  // Makes this asset a deep copy of orig's placements and parts, sharing
  // orig's cached sprites; the value name and IsLoaded stay.
  void Copy(const PictureInfo& orig);

 private:
  // Shared with the loads in flight, so a completion arriving late finds its cache.
  struct LoadState {
    SpriteCache caches;
    bool isLoaded = false;
  };
  std::shared_ptr<LoadState> state_;
};

}  // namespace ID
