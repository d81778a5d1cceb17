// The members of ID::ConversationPicturePositionID beyond the pattern.
#include "masterdata/ids/ConversationPicturePositionID.h"

namespace ID {

engine::Vector2 ConversationPicturePositionID::Position() const {
  if (!IsValid()) return {0.0f, 0.0f};
  return {PositionX(), PositionY()};
}

}  // namespace ID
