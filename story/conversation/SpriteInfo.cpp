/*
 * Copies a picture slot's authored values field by field and formats a slot as one line of text.
 */
#include "story/conversation/SpriteInfo.h"

#include "framework/core/DisplayText.h"
#include "framework/core/NetFormat.h"

namespace Conversation {

TW_DEFINE_TYPE(SpriteInfo, "Conversation.SpriteInfo") {
  TW_FIELD(PictureID);
  TW_FIELD(UniquePictureID);
  TW_FIELD(VariationIndex);
  TW_FIELD(IsActive);
  TW_FIELD(PositionID);
  TW_FIELD(AnimationID);
  TW_FIELD(AnimationSpeed);
}

// A field added to the class must be added here too, or a copy keeps the target's old value.
void SpriteInfo::Copy(const SpriteInfo& o) {
  IsActive = o.IsActive;
  PictureID = o.PictureID;
  UniquePictureID = o.UniquePictureID;
  VariationIndex = o.VariationIndex;
  PositionID = o.PositionID;
  AnimationID = o.AnimationID;
  AnimationSpeed = o.AnimationSpeed;
}

std::string SpriteInfo::ToString() const {
  // UniquePictureID and AnimationSpeed are left out, so slots that differ only there print the
  // same.
  return NetFormat::Composite("{0} : {1}, {2}, {3}, {4}", {PictureID.EnumName(), VariationIndex, DisplayText(IsActive),
                                                           PositionID.EnumName(), AnimationID.EnumName()});
}

}  // namespace Conversation
