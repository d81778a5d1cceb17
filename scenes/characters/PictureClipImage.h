#pragma once
// PictureClipImage: a layered character picture. A base image clipped and
// placed by the clip settings of one screen (a mask value), plus one child
// image per part of the chosen expression, all from a loaded picture asset.
//
// Layout: BaseImage is centred on the screen's picture mask;
// VariationImageOriginal is an inactive child of BaseImage anchored at its
// lower-left corner with pivot (0, 0), so a part's Pivot is the point of the
// part that sits on that corner (the demo pictures' parts are drawn the size
// of their base, at Pivot (0, 0)).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/ConversationPicturePositionID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/UniquePictureID.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace ID {
class AnyID;
class PictureInfo;
}  // namespace ID
namespace Picture {
class PictureClipInfo;
}

class PictureClipImage : public engine::Behaviour {
  TW_TYPE(PictureClipImage, engine::Behaviour)
 public:
  PictureClipImage() = default;
  PictureClipImage(const PictureClipImage& other) = default;

  engine::Ptr<engine::Image> BaseImage;
  // Copied for the expression parts.
  engine::Ptr<engine::Image> VariationImageOriginal;
  // The copies made so far, children of BaseImage; kept and reused.
  std::vector<engine::Ptr<engine::Image>> VariationImages;

  const std::shared_ptr<ID::PictureInfo>& Info() const { return info_; }
  void Info(std::shared_ptr<ID::PictureInfo> info) { info_ = std::move(info); }
  ID::PictureMaskID MaskID() const { return maskID_; }
  void MaskID(ID::PictureMaskID id) { maskID_ = id; }

  // Shows the picture clipped for the mask with expression `index`; an index
  // outside the picture's expressions shows the base alone. No picture shows
  // nothing (logged).
  void Initialize(std::shared_ptr<ID::PictureInfo> info, ID::PictureMaskID maskID, std::int32_t index);
  // The same with the picture's loaded asset (none for an invalid id or one without an asset).
  void Initialize(ID::PictureID pictureID, ID::PictureMaskID maskID, std::int32_t index);
  // The same with a value of the picture's expression table.
  void Initialize(ID::PictureID pictureID, ID::PictureMaskID maskID, const ID::AnyID& variation);
  // Places the base by clipInfo (at the origin, native size), when given.
  void DoClip(const Picture::PictureClipInfo* clipInfo);

  // A conversation's picture slot: a stand-alone picture when its unique
  // picture is valid, else the layered picture with its expression, else
  // nothing (transparent, logged); then moved to the slot's stage place.
  // TSpriteInfo is the script's Conversation::SpriteInfo.
  template <class TSpriteInfo>
  void InitializeConversation(const TSpriteInfo& spriteInfo) {
    InitializeConversation(spriteInfo.UniquePictureID, spriteInfo.UniqueSprite, spriteInfo.PictureID,
                           spriteInfo.VariationIndex, spriteInfo.PositionID);
  }
  void InitializeConversation(ID::UniquePictureID uniquePictureID, const std::shared_ptr<engine::Sprite>& uniqueSprite,
                              ID::PictureID pictureID, std::int32_t variationIndex,
                              ID::ConversationPicturePositionID positionID);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void HideVariations();

  std::shared_ptr<ID::PictureInfo> info_;
  ID::PictureMaskID maskID_;
};
