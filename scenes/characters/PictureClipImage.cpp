/*
 * Builds a picture from one base image and a growing pool of child images. The Initialize
 * overloads that take ids lead to the one that takes a PictureInfo, which sets and clips the base,
 * then gives each part of the expression a child. InitializeConversation chooses between a single
 * sprite, that layered path and a transparent base, then moves the base to its slot. Children are
 * switched off, not destroyed, so later pictures reuse them.
 */
#include "scenes/characters/PictureClipImage.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/core/PrimitiveTypeExtensions.h"

TW_DEFINE_TYPE(PictureClipImage, "PictureClipImage") {
  TW_FIELD(BaseImage);
  TW_FIELD(VariationImageOriginal);
  TW_FIELD(VariationImages);
}

void PictureClipImage::Initialize(std::shared_ptr<ID::PictureInfo> info, ID::PictureMaskID maskID,
                                  std::int32_t index) {
  info_ = std::move(info);
  if (!BaseImage) {
    engine::Log::Error("PictureClipImage " + gameObject()->Name() + " has no base image.");
    return;
  }
  if (!info_) {
    engine::Log::Info("info is null");
    BaseImage->SetSprite(nullptr);
    return;
  }
  std::shared_ptr<engine::Sprite> base = info_->BaseSprite();
  BaseImage->SetSprite(base);
  // Only the image component is switched off, not its object, so the expression parts below it can
  // still show when a picture has no base sprite.
  BaseImage->SetEnabled(base != nullptr);

  maskID_ = maskID;
  // DoClip ignores null, so when there are no clip settings for the mask the base keeps its
  // placement.
  DoClip(info_->ClipInfos.Get(maskID));
  engine::RectTransform* baseRect = BaseImage->rectTransform();
  // With no base sprite the rect becomes a 1 x 1 box at the origin, which gives the parts a known
  // corner to hang on. It follows DoClip so that these values win over the clip's.
  if (!base && baseRect) {
    baseRect->SetLocalPosition({0, 0, 0});
    baseRect->SetSizeDelta({1, 1});
  }

  // With 3 expressions, 0 to 2 are accepted, while -1 or 3 shows the base alone. The check also
  // guards the cast to an unsigned index below.
  if (!PrimitiveTypeExtensions::IsRange(info_->VariationInfos, index)) {
    engine::Log::Info("Expression " + std::to_string(index) + " is not one of the " +
                      std::to_string(info_->VariationInfos.size()) + " of " + info_->EnumName() +
                      ": the base is shown alone.");
    HideVariations();
    return;
  }
  // A reference into the picture's data; info_ keeps that data alive while the parts are placed.
  const std::vector<Picture::PartInfo>& parts = info_->VariationInfos[static_cast<std::size_t>(index)].Infos;
  // The pool only grows. With 2 images and 4 parts, two copies are made; a next picture with 1
  // part keeps all 4 and leaves only the first active. Without an original no copies are made, and
  // the parts left over are logged below.
  while (VariationImages.size() < parts.size() && VariationImageOriginal)
    VariationImages.emplace_back(engine::Instantiate(*VariationImageOriginal, BaseImage->transform()));
  for (std::size_t i = 0; i < VariationImages.size(); ++i)
    if (engine::Image* image = VariationImages[i].Get()) image->gameObject()->SetActive(i < parts.size());

  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Each part has its own try, so one that fails is logged and the rest are still placed. The
    // missing-image exception below is meant for this same catch.
    try {
      engine::Image* image = i < VariationImages.size() ? VariationImages[i].Get() : nullptr;
      if (!image) throw std::runtime_error("PictureClipImage " + gameObject()->Name() + " has no image for part " + std::to_string(i) + ".");
      const Picture::PartInfo& part = parts[i];
      auto cached = info_->SpriteCaches().find(part.SpriteKey());
      // A part whose sprite is not loaded keeps the sprite its image had.
      if (cached != info_->SpriteCaches().end()) image->SetSprite(cached->second);
      part.DoClipChild(*image, true, true);
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }
}

void PictureClipImage::Initialize(ID::PictureID pictureID, ID::PictureMaskID maskID, std::int32_t index) {
  Initialize(pictureID.PictureInfo(), maskID, index);
}

// The value of the expression table is used directly as the index into VariationInfos, so it goes
// through the same range check.
void PictureClipImage::Initialize(ID::PictureID pictureID, ID::PictureMaskID maskID, const ID::AnyID& variation) {
  Initialize(pictureID, maskID, variation.IntValue());
}

void PictureClipImage::DoClip(const Picture::PictureClipInfo* clipInfo) {
  if (clipInfo && BaseImage) clipInfo->DoClip(*BaseImage, true, true);
}

void PictureClipImage::InitializeConversation(ID::UniquePictureID uniquePictureID,
                                              const std::shared_ptr<engine::Sprite>& uniqueSprite,
                                              ID::PictureID pictureID, std::int32_t variationIndex,
                                              ID::ConversationPicturePositionID positionID) {
  if (!BaseImage) {
    engine::Log::Error("PictureClipImage " + gameObject()->Name() + " has no base image.");
    return;
  }
  engine::RectTransform* baseRect = BaseImage->rectTransform();
  // The unique picture wins when both ids are valid.
  if (uniquePictureID.IsValid()) {
    // Cleared so that Info() does not go on reporting a layered picture shown here earlier.
    info_ = nullptr;
    BaseImage->SetSprite(uniqueSprite);
    maskID_ = ID::PictureMaskID::Conversation;
    // Follows SetSprite because the native size is taken from the sprite.
    BaseImage->SetNativeSize();
    // The same base image may have been clipped for a layered picture before, so the position,
    // scale, rotation and pivot that this could have left are put back to neutral.
    if (baseRect) {
      baseRect->SetLocalPosition({0, 0, 0});
      baseRect->SetLocalScale({1, 1, 1});
      baseRect->SetLocalEulerAngles({0, 0, 0});
      baseRect->SetPivot({0.5f, 0.5f});
    }
    // Parts of an earlier expression are children of the base and would otherwise stay drawn over
    // the single picture.
    HideVariations();
  } else if (pictureID.IsValid()) {
    Initialize(pictureID, ID::PictureMaskID::Conversation, variationIndex);
  } else {
    engine::Color color = BaseImage->GetColor();
    color.a = 0;
    BaseImage->SetColor(color);
    engine::Log::Info("PictureID is not valid.");
  }
  // Done after all three branches, since the layered path and the reset above both set a position
  // of their own. The slot's place replaces it, while the size and scale from the clip stay.
  const engine::Vector2 position = positionID.Position();
  if (baseRect) baseRect->SetLocalPosition({position.x, position.y, 0});
}

// Empty entries are skipped. The images stay in the list, ready for the next expression.
void PictureClipImage::HideVariations() {
  for (const auto& image : VariationImages)
    if (image) image->gameObject()->SetActive(false);
}

// Every pooled image is redirected as well as the base and the original; otherwise the clone would
// change the pictures of the object it was copied from. The PictureInfo is shared by both.
void PictureClipImage::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(BaseImage, map);
  engine::Retarget(VariationImageOriginal, map);
  for (auto& image : VariationImages) engine::Retarget(image, map);
}
