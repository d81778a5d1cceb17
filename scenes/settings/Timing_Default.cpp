/*
 * Runs the listening panel as a short state sequence: the intro loads the stored offset into the
 * counter and starts the lane, playing waits for one loop of the music, and done leaves the lane
 * idle. The offset itself lives in the settings record, reached through TimingOffset, so the panel
 * keeps no copy. Counter changes arrive through the binding made in Awake, which must precede the
 * intro so that the counter already has its range.
 */
#include "scenes/settings/Timing_Default.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/Incrementer.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/AudioAdjustLane.h"
#include "scenes/settings/TimingOffset.h"

namespace Option {

TW_DEFINE_TYPE(Timing_Default, "Option.Timing_Default") {
  TW_FIELD(Lane);
  TW_FIELD(Animator);
  TW_FIELD(Group);
  TW_FIELD(TimingValueText);
  TW_FIELD(TimingIncrementer);
  TW_METHOD(ExecuteIntro);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecuteDone);
}

Timing_Default::Timing_Default(const Timing_Default& other)
    : StateMonoBehavior<eState>(other),
      Lane(other.Lane),
      Animator(other.Animator),
      Group(other.Group),
      TimingValueText(other.TimingValueText),
      TimingIncrementer(other.TimingIncrementer) {}

int Timing_Default::AudioAdjust() const { return TimingOffset::Get(); }

void Timing_Default::AudioAdjust(int value) { TimingOffset::Set(value, TimingValueText.Get()); }

void Timing_Default::Awake() {
  StateMonoBehavior<eState>::Awake();
  TimingOffset::BindCounter(*this);
}

engine::Routine Timing_Default::ExecuteIntro() {
  // The record may have changed since the panel last ran, so the counter is loaded again on every
  // intro.
  if (TimingIncrementer) TimingIncrementer->SetValue(AudioAdjust());
  co_yield Yield::Wait(kIntroSeconds);
  if (Lane) Lane->GoNext(AudioAdjustLane::eState::Playing);
  GoNext(eState::Playing);
}

// One loop of the music is one run.
void Timing_Default::ExecutePlaying() {
  // Nothing happens until the lane's player has counted a full loop; without a lane the panel
  // stays in this state.
  if (!Lane || Lane->Player.LoopCount <= 0) return;
  Lane->GoNext(AudioAdjustLane::eState::Idle);
  GoNext(eState::Done);
}

// The taps stop; the music goes on until the panel is turned off.
engine::Routine Timing_Default::ExecuteDone() {
  if (Lane) Lane->GoNext(AudioAdjustLane::eState::Idle);
  co_return;
}

void Timing_Default::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Lane, map);
  engine::Retarget(Animator, map);
  engine::Retarget(Group, map);
  engine::Retarget(TimingValueText, map);
  engine::Retarget(TimingIncrementer, map);
}

}  // namespace Option
