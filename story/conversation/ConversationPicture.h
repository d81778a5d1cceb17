#pragma once
// Conversation.ConversationPicture: one picture slot of the conversation
// stage. Shows one picture entry of a remark, tinted by whether it is the
// highlighted one, and plays the entry's animation on the slot; a colour a
// clip changes eases back to the tint by 30 % of the way each frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/ConversationAnimationID.h"
#include "story/conversation/SpriteInfo.h"

namespace engine {
class Animation;
class CanvasGroup;
class RectTransform;
}  // namespace engine
class PictureClipImage;

namespace Conversation {

class ConversationPicture : public engine::Behaviour {
  TW_TYPE(ConversationPicture, engine::Behaviour)
 public:
  static constexpr float kInactiveShade = 0.6f;
  static constexpr float kTintEase = 0.3f;

  engine::Ptr<PictureClipImage> Picture;
  engine::Ptr<engine::Animation> Animation;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  // The entry shown; none until the first UpdateSprite.
  std::optional<Conversation::SpriteInfo> SpriteInfo;
  // The clips already added to Animation, by their names.
  std::vector<std::string> Animations;
  // The inner transform the clips move.
  engine::Ptr<engine::RectTransform> AnimationRoot;

  // White for the highlighted entry, 0.6 grey (opaque) otherwise.
  static engine::Color TintOf(const Conversation::SpriteInfo& entry);

  // Shows the entry with the animation (Invalid: none). A picture-change
  // animation leaves the picture as it is until the clip's event.
  void UpdateSprite(ID::ConversationAnimationID animation, const Conversation::SpriteInfo& entry);
  // The picture-change clips' event: puts the entry's picture in place.
  void OnChangePicture();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Update() override;

 private:
  void SetUpPicture();
  void SetColor(engine::Color color);
};

}  // namespace Conversation
