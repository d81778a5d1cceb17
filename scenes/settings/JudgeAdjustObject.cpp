/*
 * Runs the tap log: a one-second intro clears the texts and starts the lane, then each tap the
 * lane reports becomes a whole number of milliseconds in a short history. The three text columns
 * are rebuilt from that whole history after each tap. Cancelling, or entering Done by another way,
 * sends the lane to Idle.
 */
#include "scenes/settings/JudgeAdjustObject.h"

#include <cmath>

#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Play.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/JudgeAdjustLane.h"

namespace Option {

TW_DEFINE_TYPE(JudgeAdjustObject, "Option.JudgeAdjustObject") {
  TW_FIELD(Lane);
  TW_FIELD(CancelButton);
  TW_FIELD(JudgeLogText);
  TW_FIELD(DistLogText);
  TW_FIELD(DistCategoryLogText);
  TW_METHOD(ExecuteIntro);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(EnterDone);
  TW_METHOD(ExecuteDone);
}

void JudgeAdjustObject::Awake() {
  // Hooked up before the machine enters Intro, which starts at once.
  engine::Ptr<JudgeAdjustObject> self(this);
  // Both callbacks capture a pointer and test it at each call, since the lane and the button are
  // separate objects that hold on to them.
  if (Lane) Lane->OnTap += [self](float d) {
      if (self) self->OnTap(d);
    };
  if (CancelButton) CancelButton->SetCallback([self] {
      if (!self) return;
      if (self->Lane) self->Lane->GoNext(JudgeAdjustLane::eState::Idle);
      self->GoNext(eState::Done);
    });
  StateMonoBehavior<eState>::Awake();
}

engine::Routine JudgeAdjustObject::ExecuteIntro() {
  for (engine::Text* text : {JudgeLogText.Get(), DistLogText.Get(), DistCategoryLogText.Get()})
    if (text) text->SetText("");
  builder_.clear();
  // The texts are emptied before the wait, so the old log is gone for the whole second in which
  // the lane has not yet been told to play.
  co_yield Yield::Wait(kIntroSeconds);
  if (Lane) Lane->GoNext(JudgeAdjustLane::eState::Playing);
  GoNext(eState::Playing);
}

void JudgeAdjustObject::EnterDone() {
  if (Lane) Lane->GoNext(JudgeAdjustLane::eState::Idle);
}

void JudgeAdjustObject::OnTap(float d) {
  if (const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins(); config && config->Game.IsTapNoteFxEnabled())
    SE_Play::Play(SE_Play::Cue::Tap_Just);
  // The sign flips here, because the lane reports early taps as positive. A d of 0.0349 is cut to
  // 34 and stored as -34, and -0.0125 is stored as 12. Anything under 1 ms becomes 0, which
  // UpdateTexts shows with no side.
  SampleList.push_back(-static_cast<int>(std::trunc(d * 1000)));
  while (static_cast<int>(SampleList.size()) > kLogCount) SampleList.pop_front();
  UpdateTexts();
}

void JudgeAdjustObject::UpdateTexts() {
  // Each sample adds exactly one line break of its own to each of the three strings, which keeps
  // the columns level row by row.
  std::string judges, dists, sides;
  for (int ms : SampleList) {
    const ID::JudgeID grade(ID::JudgeLimitID::GetJudgeID(static_cast<float>(ms) / 1000.0f, true));
    const bool just = grade == ID::JudgeID::Enum::Just || grade == ID::JudgeID::Enum::JustPlus;
    if (just) judges += "<b><color=#bbbb66>" + grade.EnumName() + "</color></b> ";
    else if (grade == ID::JudgeID::Enum::Near) judges += "<color=#66bb66>" + grade.EnumName() + "</color> ";
    // A grade other than JustPlus, Just or Near gets only this line break, so its row stays blank
    // instead of moving later rows up.
    judges += "\n";

    builder_.clear();
    ID::JudgeLimitID::GetDispFormat(builder_, ms, true, true, false);
    builder_ += "\n";
    dists += just ? "<b>" + builder_ + "</b>" : builder_;

    // The side of the tap: a negative result is an early tap.
    builder_.clear();
    ID::JudgeLimitID::GetDispFormat(builder_, ms, ms < 0 ? "Fast" : ms > 0 ? "Late" : "", false);
    builder_ += "\n";
    sides += just ? "<b>" + builder_ + "</b>" : builder_;
  }
  if (JudgeLogText) JudgeLogText->SetText(judges);
  if (DistLogText) DistLogText->SetText(dists);
  if (DistCategoryLogText) DistCategoryLogText->SetText(sides);
}

void JudgeAdjustObject::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Lane, map);
  engine::Retarget(CancelButton, map);
  engine::Retarget(JudgeLogText, map);
  engine::Retarget(DistLogText, map);
  engine::Retarget(DistCategoryLogText, map);
}

}  // namespace Option
