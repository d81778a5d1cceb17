/*
 * Puts one picture entry on a slot and animates it. UpdateSprite stores the entry, starts its clip
 * and sets the picture at once, except for a Switch animation, where OnChangePicture sets it later
 * from the stored entry. Update then draws the colour towards that entry's tint, frame by frame.
 */
#include "story/conversation/ConversationPicture.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "masterdata/ids/ConversationAnimationTypeID.h"
#include "scenes/characters/PictureClipImage.h"

namespace Conversation {

TW_DEFINE_TYPE(ConversationPicture, "Conversation.ConversationPicture") {
  TW_FIELD(Picture);
  TW_FIELD(Animation);
  TW_FIELD(CanvasGroup);
  TW_FIELD(AnimationRoot);
  TW_METHOD(OnChangePicture);
}

engine::Color ConversationPicture::TintOf(const Conversation::SpriteInfo& entry) {
  return entry.IsActive ? engine::Color(1, 1, 1, 1) : engine::Color(kInactiveShade, kInactiveShade, kInactiveShade, 1);
}

void ConversationPicture::UpdateSprite(ID::ConversationAnimationID animation, const Conversation::SpriteInfo& entry) {
  SpriteInfo = entry;
  // Slots are reused, and an earlier clip may have left them faded, moved or turned, so all of
  // that is reset before a new clip starts.
  if (CanvasGroup) CanvasGroup->SetAlpha(1);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, 0});
  if (AnimationRoot) AnimationRoot->SetAnchoredPosition({0, 0});
  transform()->SetLocalEulerAngles({0, 0, 0});
  SetColor(TintOf(entry));

  const bool isChange = animation.IsValid() && animation.AnimationTypeID() == ID::ConversationAnimationTypeID::Switch;
  if (animation.IsValid()) {
    // In overrides the alpha of 1 set above, so the slot starts out transparent; nothing else here
    // raises it before the next UpdateSprite.
    if (animation.AnimationTypeID() == ID::ConversationAnimationTypeID::In && CanvasGroup) CanvasGroup->SetAlpha(0);
    if (std::shared_ptr<engine::AnimationClip> clip = animation.Clip()) {
      const std::string name = animation.EnumName();
      // Animations remembers the names across remarks, so a reused slot does not add the same clip
      // twice.
      if (Animation && std::find(Animations.begin(), Animations.end(), name) == Animations.end()) {
        Animation->AddClip(clip, name);
        Animations.push_back(name);
      }
      if (Animation) Animation->Play(name);
    } else if (Animation) {
      // A clip left from the previous entry must not go on changing the slot; the same holds for
      // an invalid animation below.
      Animation->Stop();
    }
  } else if (Animation) {
    Animation->Stop();
  }
  if (!isChange) SetUpPicture();
}

void ConversationPicture::OnChangePicture() {
  if (SpriteInfo) SetUpPicture();
}

void ConversationPicture::SetUpPicture() {
  if (Picture && SpriteInfo) Picture->InitializeConversation(*SpriteInfo);
}

void ConversationPicture::SetColor(engine::Color color) {
  if (!Picture) return;
  if (Picture->BaseImage) Picture->BaseImage->SetColor(color);
  for (const auto& image : Picture->VariationImages)
    if (image) image->SetColor(color);
}

void ConversationPicture::Update() {
  engine::Behaviour::Update();
  if (!SpriteInfo || !Picture || !Picture->BaseImage) return;
  const engine::Color c = Picture->BaseImage->GetColor();
  const engine::Color t = TintOf(*SpriteInfo);
  // Each frame covers 0.3 of the remaining distance: a shade of 0.6 heading for 1 becomes 0.72,
  // then 0.804. The result is worked out from BaseImage alone and given to the variation images
  // too, so they all share one colour.
  SetColor({c.r + (t.r - c.r) * kTintEase, c.g + (t.g - c.g) * kTintEase, c.b + (t.b - c.b) * kTintEase,
            c.a + (t.a - c.a) * kTintEase});
}

void ConversationPicture::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Picture, map);
  engine::Retarget(Animation, map);
  engine::Retarget(CanvasGroup, map);
  engine::Retarget(AnimationRoot, map);
}

}  // namespace Conversation
