/*
 * Runs the tapping panel: the intro empties the result slots and starts the lane, and each tap the
 * lane reports is turned into a signed error, graded and written to the next slot. The slots form
 * a ring whose position is NextResultIndex, reset by each intro. The offset is kept in the
 * settings record through TimingOffset, and the counter is bound to it in Awake. Playing has no
 * end of its own, so the owner has to move the panel to Done.
 */
#include "scenes/settings/Timing_MuteFx.h"

#include "engine/anim/Animator.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Play.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/Incrementer.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/JudgeAdjustLane.h"
#include "scenes/settings/Option_TimingResultIcon.h"
#include "scenes/settings/TimingOffset.h"

namespace Option {

TW_DEFINE_TYPE(Timing_MuteFx, "Option.Timing_MuteFx") {
  TW_FIELD(Animator);
  TW_FIELD(Group);
  TW_FIELD(Lane);
  TW_FIELD(TimingValueText);
  TW_FIELD(TimingIncrementer);
  TW_FIELD(TimingIcons);
  TW_METHOD(ExecuteIntro);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecuteDone);
}

// NextResultIndex and the text buffer are not copied, so a copy starts at the first slot.
Timing_MuteFx::Timing_MuteFx(const Timing_MuteFx& other)
    : StateMonoBehavior<eState>(other),
      Animator(other.Animator),
      Group(other.Group),
      Lane(other.Lane),
      TimingValueText(other.TimingValueText),
      TimingIncrementer(other.TimingIncrementer),
      TimingIcons(other.TimingIcons) {}

int Timing_MuteFx::AudioAdjust() const { return TimingOffset::Get(); }

void Timing_MuteFx::AudioAdjust(int value) { TimingOffset::Set(value, TimingValueText.Get()); }

void Timing_MuteFx::Awake() {
  StateMonoBehavior<eState>::Awake();
  engine::Ptr<Timing_MuteFx> self(this);
  // The handle is tested on every tap, so a tap reported after the panel is gone does nothing.
  if (Lane) Lane->OnTap += [self](float distance) {
      if (self) self->OnLaneTap(distance);
    };
  TimingOffset::BindCounter(*this);
  RebuildCounterLayout();
}

void Timing_MuteFx::RebuildCounterLayout() {
  if (!TimingIncrementer || !TimingIncrementer->LayoutGroup) return;
  engine::HorizontalLayoutGroup* group = TimingIncrementer->LayoutGroup.Get();
  // The widths must be calculated first, because the layout step places the children from them.
  group->CalculateLayoutInputHorizontal();
  group->SetLayoutHorizontal();
}

// The sign is flipped and the fraction cut off: a distance of 0.0237 s, an early tap, becomes -23
// ms. An error under 1 ms either way becomes 0 and gets neither Fast nor Late.
void Timing_MuteFx::OnLaneTap(float distance) {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (config && config->Game.IsTapNoteFxEnabled()) SE_Play::Play(SE_Play::Cue::Tap_Just);
  // Negative for an early tap, positive for a late one.
  const int ms = -static_cast<int>(distance * 1000.0f);
  if (TimingIcons.empty()) return;
  // NextResultIndex is public and the slot list can differ in size, so an index outside the list
  // restarts at 0.
  if (NextResultIndex < 0 || NextResultIndex >= static_cast<int>(TimingIcons.size())) NextResultIndex = 0;
  Option_TimingResultIcon* slot = TimingIcons[static_cast<size_t>(NextResultIndex)].Get();
  // The ring advances before the null check, so an empty slot loses one result but does not block
  // later ones. With three slots the order is 0, 1, 2, 0.
  NextResultIndex = (NextResultIndex + 1) % static_cast<int>(TimingIcons.size());
  if (!slot) return;

  builder_.clear();
  ID::JudgeLimitID::GetDispFormat(builder_, ms, true, true, true);
  if (slot->Valueltext) slot->Valueltext->SetText(builder_);

  // The grade is taken from the whole milliseconds, so it agrees with the number shown.
  const ID::JudgeID grade(ID::JudgeLimitID::GetJudgeID(static_cast<float>(ms) / 1000.0f, true));
  std::string word;
  // JustPlus is shown as plain Just; a Miss or an invalid grade adds no word, leaving only the
  // side.
  if (grade.IsValid() && grade != ID::JudgeID::Miss)
    word = grade == ID::JudgeID::JustPlus ? ID::JudgeID::Just.EnumName() : grade.EnumName();
  if (ms < 0) word += " Fast";
  if (ms > 0) word += " Late";
  builder_.clear();
  ID::JudgeLimitID::GetDispFormat(builder_, ms, word, true);
  if (slot->Labeltext) slot->Labeltext->SetText(builder_);
}

engine::Routine Timing_MuteFx::ExecuteIntro() {
  NextResultIndex = 0;
  for (auto& icon : TimingIcons) {
    if (!icon) continue;
    if (icon->Labeltext) icon->Labeltext->SetText("");
    if (icon->Valueltext) icon->Valueltext->SetText("");
  }
  if (TimingIncrementer) TimingIncrementer->SetValue(AudioAdjust());
  co_yield nullptr;
  // The counter's text has just been set, so the layout is rebuilt one frame later to fit the new
  // value.
  RebuildCounterLayout();
  co_yield Yield::Wait(kIntroSeconds);
  if (Lane) Lane->GoNext(JudgeAdjustLane::eState::Playing);
  GoNext(eState::Playing);
}

// The panel stays here until the timing page ends it.
void Timing_MuteFx::ExecutePlaying() {}

engine::Routine Timing_MuteFx::ExecuteDone() {
  if (Lane) Lane->GoNext(JudgeAdjustLane::eState::Idle);
  co_return;
}

void Timing_MuteFx::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(Animator, map);
  engine::Retarget(Group, map);
  engine::Retarget(Lane, map);
  engine::Retarget(TimingValueText, map);
  engine::Retarget(TimingIncrementer, map);
  for (auto& icon : TimingIcons) engine::Retarget(icon, map);
}

}  // namespace Option
