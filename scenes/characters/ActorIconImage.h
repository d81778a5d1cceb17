#pragma once
// ActorIconImage: the animated character icon. A UI image that shows the
// current frame of one of the character's common sprite animations; an
// animator whose states are named after the animations ("Idle", "Walk",
// "Jump", "HiTouchLeft", "HiTouchRight") steps the frame, at a speed that
// follows a tempo.
#include "engine/core/Ptr.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "play/actor/ActorAnimePlayer.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class ActorIconImage : public Actor::ActorAnimePlayer {
  TW_TYPE(ActorIconImage, Actor::ActorAnimePlayer)
 public:
  ActorIconImage() = default;
  ActorIconImage(const ActorIconImage& other) = default;

  // Shows the frame.
  engine::Ptr<engine::Image> IconImage;
  // One state per common animation; its clips step Index.
  engine::Ptr<engine::Animator> Animator;

  ID::ActorID ActorID() const { return actorID_; }
  void ActorID(ID::ActorID id) { actorID_ = id; }
  float LastSpeed() const { return lastSpeed_; }
  void LastSpeed(float speed) { lastSpeed_ = speed; }

  // Shows the character: the image is on exactly for a valid character, which
  // then becomes the sprite resource (an invalid one keeps the previous resource).
  void SetActorID(ID::ActorID id);
  // Plays the animation's state, from its entry when isReset (the animator's
  // object is switched off and on, when it is active).
  void SetAnimation(ID::ActorCommonAnimeID animation, bool isReset);
  // Animator speed bpm / 60 x magitude.
  void SetSpeedFromBPM(float bpm, float magitude);
  void Pause();
  // The speed from before Pause; isAnimeHead plays the current animation's state again.
  void Resume(bool isAnimeHead);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  // After every update of the frame: the frame the clips chose goes into the image.
  void LateUpdate() override;

 private:
  ID::ActorID actorID_;
  float lastSpeed_ = 1.0f;
};
