#pragma once
// What the swipe transition asks of a character icon: the menu scenes'
// animated character sprite implements it.
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"

class IActorIconImage {
  TW_INTERFACE(IActorIconImage, "IActorIconImage")

 public:
  virtual ~IActorIconImage() = default;
  // Shows the character's animated sprite; hidden for an invalid character.
  virtual void SetActorID(ID::ActorID actor) = 0;
  // Plays a common animation, from its start when reset.
  virtual void SetAnimation(ID::ActorCommonAnimeID animation, bool reset) = 0;
  // Animation speed = bpm / 60 x magnitude.
  virtual void SetSpeedFromBPM(float bpm, float magnitude) = 0;
};
