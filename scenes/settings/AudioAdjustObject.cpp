/*
 * Runs the listening lane through one pass of the music: Intro waits, then starts the lane, and
 * Playing watches the lane's loop count until it can finish.
 */
#include "scenes/settings/AudioAdjustObject.h"

#include "engine/ui/Retarget.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "scenes/settings/AudioAdjustLane.h"

namespace Option {

TW_DEFINE_TYPE(AudioAdjustObject, "Option.AudioAdjustObject") {
  TW_FIELD(Lane);
  TW_FIELD(CancelButton);
  TW_METHOD(ExecuteIntro);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(EnterDone);
  TW_METHOD(ExecuteDone);
}

void AudioAdjustObject::Awake() {
  StateMonoBehavior<eState>::Awake();
  // The callback tests this pointer first, so a press after the object is gone does nothing.
  engine::Ptr<AudioAdjustObject> self(this);
  if (CancelButton) CancelButton->SetCallback([self] {
      if (!self) return;
      if (self->Lane) self->Lane->GoNext(AudioAdjustLane::eState::Idle);
      self->GoNext(eState::Done);
    });
}

engine::Routine AudioAdjustObject::ExecuteIntro() {
  co_yield Yield::Wait(kIntroSeconds);
  if (Lane) Lane->GoNext(AudioAdjustLane::eState::Playing);
  GoNext(eState::Playing);
}

void AudioAdjustObject::ExecutePlaying() {
  // The player zeroes LoopCount when it starts and raises it when the clock jumps back, so 1 means
  // the first pass is over.
  if (!Lane || Lane->Player.LoopCount <= 0) return;
  Lane->GoNext(AudioAdjustLane::eState::Idle);
  GoNext(eState::Done);
}

void AudioAdjustObject::EnterDone() {
  // Repeated here so that whichever way Done is reached, the lane is idle.
  if (Lane) Lane->GoNext(AudioAdjustLane::eState::Idle);
}

void AudioAdjustObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Lane, map);
  engine::Retarget(CancelButton, map);
}

}  // namespace Option
