/*
 * Shows a character's animation by copying the base player's current sprite into the image after
 * each frame's update. Callers pick the character, animation and tempo; AnimeID and lastSpeed_
 * remember the last choices so that Resume can bring them back. Image and animator may both be
 * missing, and the steps that need them are then skipped.
 */
#include "scenes/characters/ActorIconImage.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(ActorIconImage, "ActorIconImage") {
  TW_FIELD(IconImage);
  TW_FIELD(Animator);
  // Registered by hand because the field's name differs from the private member's.
  t.Field("ActorID", &ActorIconImage::actorID_);
}

namespace {

// The per-frame step needs the player's resource; the first frame adopts the
// icon's own character when nobody set one.
std::shared_ptr<const Actor::IActorSpriteResource> ResourceOf(ID::ActorID id) {
  return Actor::SpriteResourceOf(ID::AnyID(id));
}

}  // namespace

void ActorIconImage::SetActorID(ID::ActorID id) {
  actorID_ = id;
  const bool valid = id.IsValid();
  if (IconImage) IconImage->SetEnabled(valid);
  if (valid) CommonSpriteResource = ResourceOf(id);
}

void ActorIconImage::SetAnimation(ID::ActorCommonAnimeID animation, bool isReset) {
  // Stored before the checks, so a later Resume(true) asks for this animation even if there was no
  // animator to play it now.
  AnimeID = animation.IntValue();
  if (!animation.IsValid()) {
    engine::Log::Error("ActorIconImage: " + std::to_string(animation.IntValue()) + " is not a common animation.");
    return;
  }
  if (!Animator) return;
  if (isReset) {
    engine::GameObject* go = Animator->gameObject();
    // An inactive object is left alone, since SetActive(true) would switch on an icon that had
    // been hidden.
    if (go->ActiveInHierarchy()) {
      go->SetActive(false);
      go->SetActive(true);
    }
  }
  Animator->Play(animation.AnimeStateName());
}

void ActorIconImage::SetSpeedFromBPM(float bpm, float magitude) {
  if (!Animator) return;
  constexpr float kPerSecond = 1.0f / 60.0f;
  Animator->SetSpeed(bpm * kPerSecond * magitude);
  lastSpeed_ = Animator->Speed();
}

// Pair it with one Resume: the speed to restore is read from the animator, which stands at 0 once
// paused.
void ActorIconImage::Pause() {
  if (!Animator) return;
  lastSpeed_ = Animator->Speed();
  Animator->SetSpeed(0.0f);
}

void ActorIconImage::Resume(bool isAnimeHead) {
  if (Animator) Animator->SetSpeed(lastSpeed_);
  if (isAnimeHead) SetAnimation(ID::ActorCommonAnimeID(AnimeID), false);
}

void ActorIconImage::LateUpdate() {
  Actor::ActorAnimePlayer::LateUpdate();
  // Asked again each frame for as long as there is no resource.
  if (!CommonSpriteResource) CommonSpriteResource = ResourceOf(actorID_);
  if (IconImage) IconImage->SetSprite(CurrentSprite());
}

// Without the retargeting a cloned icon would go on driving the original's image and animator.
void ActorIconImage::OnCloned(const engine::CloneMap& map) {
  Actor::ActorAnimePlayer::OnCloned(map);
  engine::Retarget(IconImage, map);
  engine::Retarget(Animator, map);
}
