/*
 * Collects tap distances from the tapping lane and turns them into a timing correction. Intro
 * clears the samples and starts the lane; the lane's taps then arrive through OnTap until enough
 * are accepted. PostSampling takes the lane out of play, and Confirm shows the result, from which
 * the player can apply it or go back to Intro.
 */
#include "scenes/settings/AutoAdjustObject.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "framework/core/UIExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/AutoAdjustValue.h"
#include "scenes/settings/JudgeAdjustLane.h"

namespace Option {

TW_DEFINE_TYPE(AutoAdjustObject, "Option.AutoAdjustObject") {
  TW_FIELD(Player);
  TW_FIELD(RequireSampleCount);
  TW_FIELD(GapRange);
  TW_FIELD(CancelButton);
  TW_FIELD(ApplyButton);
  TW_FIELD(RetryButton);
  TW_FIELD(ResultText);
  TW_FIELD(AdjustGroup);
  TW_FIELD(ResultGroup);
  TW_METHOD(ExecuteIntro);
  TW_METHOD(ExecuteSampling);
  TW_METHOD(ExecutePostSampling);
  TW_METHOD(ExecuteConfirm);
  TW_METHOD(ExecuteDone);
}

void AutoAdjustObject::Awake() {
  // Hooked up before the machine enters Intro, which starts at once.
  engine::Ptr<AutoAdjustObject> self(this);
  if (Player) Player->OnTap += [self](float d) {
      if (self) self->OnTap(d);
    };
  if (CancelButton) CancelButton->SetCallback([self] {
      if (!self) return;
      if (self->Player) self->Player->GoNext(JudgeAdjustLane::eState::Idle);
      self->GoNext(eState::Done);
    });
  // Applying does not change the state; what happens next is left to OnApply.
  if (ApplyButton) ApplyButton->SetCallback([self] {
      if (!self) return;
      // The samples were taken on the lane time, which holds the offset in
      // force: the value corrects that offset rather than replacing it.
      if (UserDatas::ConfigData* config = UserDatas::ConfigData::Ins())
        AutoAdjustValue::Apply(*config, self->AdjustValue());
      if (self->OnApply) self->OnApply();
    });
  if (RetryButton) RetryButton->SetCallback([self] {
      // Accepted only in Confirm, so a press cannot throw away a measurement in progress. Intro
      // then clears the old samples.
      if (self && self->State() == eState::Confirm) self->GoNext(eState::Intro);
    });
  Groups = {AdjustGroup, ResultGroup};
  // Shows the adjust group at once, without the fade used for later changes.
  UIExtensions::SwicthActive(Groups, AdjustGroup.Get());
  StateMonoBehavior<eState>::Awake();
}

int AutoAdjustObject::AdjustValue() const { return AutoAdjustValue::Compute(Samples); }

void AutoAdjustObject::OnTap(float d) {
  const int loop = Player ? Player->Player.LoopCount : 0;
  // One sample a loop, and none far from the beat.
  if (LastSampleIndex == loop || std::abs(d) * 1000 > static_cast<float>(GapRange)) {
    ++ErrorTapCount;
    return;
  }
  // Seconds become whole milliseconds, cut toward zero: 0.0127 gives 12 and -0.0127 gives -12.
  Samples.push_back(static_cast<int>(std::trunc(d * 1000)));
  // Set only for an accepted tap, so one rejected for its distance leaves the loop open for
  // another try.
  LastSampleIndex = loop;
  if (static_cast<int>(Samples.size()) >= RequireSampleCount) GoNext(eState::PostSampling);
}

std::string AutoAdjustObject::ResultDisplay() const {
  std::string text = "測定結果\n";
  ID::JudgeLimitID::GetDispFormat(text, AdjustValue(), true, true, false);
  text += "\n<size=20>";
  std::string low, high;
  if (!Samples.empty()) {
    // minmax_element returns the end iterator for an empty list, which must not be dereferenced;
    // hence the check above. Without samples the range shows with both ends blank.
    const auto [min, max] = std::minmax_element(Samples.begin(), Samples.end());
    ID::JudgeLimitID::GetDispFormat(low, *min, true, true, false);
    ID::JudgeLimitID::GetDispFormat(high, *max, true, true, false);
  }
  text += "(" + low + " ～ " + high + ")\n";
  text += "</size>";
  return text;
}

engine::Routine AutoAdjustObject::ExecuteIntro() {
  Samples.clear();
  // The lane's first pass is loop 0, so it counts as already sampled: taps in it go to
  // ErrorTapCount, and the first sample can come in loop 1.
  LastSampleIndex = 0;
  ErrorTapCount = 0;
  UIExtensions::SwicthActiveFade(Groups, AdjustGroup.Get(), kFadeSeconds);
  // The 0.5 s fade runs during this 2 s wait, so it is over before the lane starts.
  co_yield Yield::Wait(kIntroSeconds);
  if (Player) Player->GoNext(JudgeAdjustLane::eState::Playing);
  // The samples come in through the lane's taps while the screen stays here.
  while (true) co_yield nullptr;
}

engine::Routine AutoAdjustObject::ExecutePostSampling() {
  // The lane reports taps only while Playing, so this also ends the flow of samples.
  if (Player) Player->GoNext(JudgeAdjustLane::eState::PostPlay);
  co_yield Yield::Wait(kPostSamplingSeconds);
  GoNext(eState::Confirm);
}

engine::Routine AutoAdjustObject::ExecuteConfirm() {
  UIExtensions::SwicthActiveFade(Groups, ResultGroup.Get(), kFadeSeconds);
  if (ResultText) ResultText->SetText(ResultDisplay());
  while (true) co_yield nullptr;
}

// Groups needs no retargeting: the copy constructor leaves it empty and Awake fills it from
// AdjustGroup and ResultGroup.
void AutoAdjustObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Player, map);
  engine::Retarget(CancelButton, map);
  engine::Retarget(ApplyButton, map);
  engine::Retarget(RetryButton, map);
  engine::Retarget(ResultText, map);
  engine::Retarget(AdjustGroup, map);
  engine::Retarget(ResultGroup, map);
}

}  // namespace Option
