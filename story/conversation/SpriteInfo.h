#pragma once
// Conversation.SpriteInfo: one picture slot of a remark: which picture (a
// layered character picture, or a stand-alone story picture in its place),
// its expression, whether it is the highlighted one, where it stands and the
// animation it plays when the remark is shown.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ConversationAnimationID.h"
#include "masterdata/ids/ConversationPicturePositionID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/UniquePictureID.h"

namespace engine {
class Sprite;
}

namespace Conversation {

class SpriteInfo : public engine::Reflectable {
  TW_TYPE(SpriteInfo, engine::Reflectable)
 public:
  ID::PictureID PictureID = ID::PictureID::Invalid;
  ID::UniquePictureID UniquePictureID = ID::UniquePictureID::Invalid;
  std::int32_t VariationIndex = 0;
  bool IsActive = false;
  ID::ConversationPicturePositionID PositionID = ID::ConversationPicturePositionID::Left;
  ID::ConversationAnimationID AnimationID = ID::ConversationAnimationID::Invalid;
  // Kept and copied; the player does not use it.
  float AnimationSpeed = 1.0f;
  // Run time only: the loaded sprite of UniquePictureID, filled in by the
  // map's resources. Never authored, never copied.
  std::shared_ptr<engine::Sprite> UniqueSprite;

  // Everything authored of o (not UniqueSprite).
  void Copy(const SpriteInfo& o);
  // "{picture} : {variation}, {active}, {position}, {animation}".
  std::string ToString() const;
};

}  // namespace Conversation
