/*
 * Connects the counters, labels and toggle of the tab to the live settings record. Awake builds
 * the two skin lists, sets the counter ranges and installs the handlers; Refresh then copies the
 * record into the controls on each later enable. In the other direction, a counter's handler turns
 * its value into a setting and updates the label beside it. The skin counters hold positions in
 * JudgeTextSkinList and LaneTextSkinList, not ids, so those lists must be filled before a position
 * is looked up.
 */
#include "scenes/settings/Option_Play.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/audio/SE_Common.h"
#include "framework/ui/Incrementer.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ConfigNoteSpeedID.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/settings/TimingOffset.h"

namespace Option {

TW_DEFINE_TYPE(Option_Play, "Option.Option_Play") {
  TW_FIELD(SpeedValueText);
  TW_FIELD(SpeedIncrementer);
  TW_FIELD(TimingValueText);
  TW_FIELD(TimingIncrementer);
  TW_FIELD(TimingDetailButton);
  TW_FIELD(TimingKindIncrementer);
  TW_FIELD(TimingKindText);
  TW_FIELD(JudgeTextIncrementer);
  TW_FIELD(JudgeTextLabel);
  TW_FIELD(LaneTextIncrementer);
  TW_FIELD(LaneTextLabel);
  TW_FIELD(ConfirmNoteSpeedToggle);
}

namespace {

// Turns an id into a counter position. In a list of A, B, C the id C gives 2; an id that is not
// listed gives 0, as does an empty list.
template <class TList, class TID>
int PositionOf(const TList& list, TID id) {
  auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

}  // namespace

// The skin lists, Dialog and awoken_ are not copied: a clone starts with awoken_ false and fills
// the rest in its own Awake.
Option_Play::Option_Play(const Option_Play& other)
    : engine::Behaviour(other),
      SpeedValueText(other.SpeedValueText),
      SpeedIncrementer(other.SpeedIncrementer),
      TimingValueText(other.TimingValueText),
      TimingIncrementer(other.TimingIncrementer),
      TimingDetailButton(other.TimingDetailButton),
      TimingKindIncrementer(other.TimingKindIncrementer),
      TimingKindText(other.TimingKindText),
      JudgeTextIncrementer(other.JudgeTextIncrementer),
      JudgeTextLabel(other.JudgeTextLabel),
      LaneTextIncrementer(other.LaneTextIncrementer),
      LaneTextLabel(other.LaneTextLabel),
      ConfirmNoteSpeedToggle(other.ConfirmNoteSpeedToggle) {}

UserDatas::ConfigData* Option_Play::Config() { return UserDatas::ConfigData::Ins(); }

int Option_Play::NoteSpeed() const {
  const UserDatas::ConfigData* config = Config();
  // Without a record the first speed is reported.
  return config ? config->Game.NoteSpeed.IntValue() : 0;
}

void Option_Play::NoteSpeed(int value) {
  UserDatas::ConfigData* config = Config();
  if (!config) return;
  // The index is clamped before it becomes an id: with 40 speeds, 45 is stored as 39 and -3 as 0.
  // The label is then written from the stored id, so it shows the clamped speed.
  config->Game.NoteSpeed = ID::ConfigNoteSpeedID(std::clamp(value, 0, ID::ConfigNoteSpeedID::Count() - 1));
  if (SpeedValueText) SpeedValueText->SetText(config->Game.NoteSpeed.DispValue());
}

int Option_Play::AudioAdjust() const { return TimingOffset::Get(); }

void Option_Play::AudioAdjust(int value) { TimingOffset::Set(value, TimingValueText.Get()); }

void Option_Play::Awake() {
  engine::Behaviour::Awake();
  Dialog = GetComponentInParent<OptionDialog>();
  engine::Ptr<Option_Play> self(this);
  if (TimingDetailButton) TimingDetailButton->SetCallback([self] {
      if (!self) return;
      SE_Common::PlayParamChange();
      if (self->Dialog) self->Dialog->GoNext(OptionDialog::eState::Timing);
    });
  if (TimingKindIncrementer) {
    // Two kinds: 0 is wired, 1 is wireless, as OnTimingKindChanged and Refresh read it.
    TimingKindIncrementer->Range.Max = 1;
    TimingKindIncrementer->OnValueChanged = [self] {
      if (self) self->OnTimingKindChanged();
    };
  }
  // Only ids that pass WhereDisplay get a position, so a counter value means something only
  // together with this list.
  JudgeTextSkinList.clear();
  for (ID::JudgeTextSkinID id :
       ID::ReleasableContentIDExtensions::WhereDisplay(ID::JudgeTextSkinID::MakeList(), true))
    JudgeTextSkinList.push_back(id);
  if (JudgeTextIncrementer) {
    // The maximum is the last valid position, so three skins give 2.
    JudgeTextIncrementer->Range.Max = static_cast<int>(JudgeTextSkinList.size()) - 1;
    JudgeTextIncrementer->OnValueChanged = [self] {
      if (self) self->OnJudgeTextChanged();
    };
    // Done after the list, the range and the handler are in place. The label text is written in
    // OnJudgeTextChanged alone.
    if (Config()) JudgeTextIncrementer->SetValue(PositionOf(JudgeTextSkinList, Config()->Graphic.JudgeTextSkinID));
  }
  LaneTextSkinList.clear();
  for (ID::LaneSkinID id : ID::ReleasableContentIDExtensions::WhereDisplay(ID::LaneSkinID::MakeList(), true))
    LaneTextSkinList.push_back(id);
  if (LaneTextIncrementer) {
    // Same scheme as the judge-text counter, with the lane list and its own handler.
    LaneTextIncrementer->Range.Max = static_cast<int>(LaneTextSkinList.size()) - 1;
    LaneTextIncrementer->OnValueChanged = [self] {
      if (self) self->OnLaneSkinChanged();
    };
    if (Config()) LaneTextIncrementer->SetValue(PositionOf(LaneTextSkinList, Config()->Graphic.LaneSkinID));
  }
  TimingOffset::BindCounter(*this);
  if (SpeedIncrementer) {
    // Uses the same limits that NoteSpeed(int) clamps to, so the counter and the stored index
    // agree.
    SpeedIncrementer->Range = ::Range{0, ID::ConfigNoteSpeedID::Count() - 1};
    SpeedIncrementer->OnValueChanged = [self] {
      if (self && self->SpeedIncrementer) self->NoteSpeed(self->SpeedIncrementer->Value);
    };
  }
  if (ConfirmNoteSpeedToggle) ConfirmNoteSpeedToggle->onValueChanged.AddListener([](bool on) {
      if (UserDatas::ConfigData* config = Config()) config->Game.IsConfirmNoteSpeed = on;
    });
  awoken_ = true;
}

void Option_Play::OnEnable() {
  engine::Behaviour::OnEnable();
  // The skin lists and ranges exist only after Awake, so an earlier enable must not refresh.
  if (awoken_) Refresh();
}

void Option_Play::Refresh() {
  UserDatas::ConfigData* config = Config();
  if (!config) return;
  const bool wireless = config->Game.IsUseWirelessAdjust;
  // The position is assigned directly, and the text for it is set by the next statement instead of
  // by OnTimingKindChanged.
  if (TimingKindIncrementer) TimingKindIncrementer->Value = wireless ? 1 : 0;
  if (TimingKindText) TimingKindText->SetText(wireless ? kWirelessText : kWiredText);
  // Reads the offset of the output kind that the record holds now.
  if (TimingIncrementer) TimingIncrementer->SetValue(AudioAdjust());
  if (SpeedIncrementer) SpeedIncrementer->SetValue(NoteSpeed());
  // Set without notifying, since the listener would only write the same flag back.
  if (ConfirmNoteSpeedToggle) ConfirmNoteSpeedToggle->SetIsOnWithoutNotify(config->Game.IsConfirmNoteSpeed);
  if (JudgeTextIncrementer) JudgeTextIncrementer->SetValue(PositionOf(JudgeTextSkinList, config->Graphic.JudgeTextSkinID));
  if (LaneTextIncrementer) LaneTextIncrementer->SetValue(PositionOf(LaneTextSkinList, config->Graphic.LaneSkinID));
}

void Option_Play::OnTimingKindChanged() {
  UserDatas::ConfigData* config = Config();
  if (!config || !TimingKindIncrementer) return;
  // Must come before the AudioAdjust calls below, which work on the offset of the current output
  // kind. Switching the counter from 0 to 1 sets the flag, and the calls then read the wireless
  // offset.
  config->Game.IsUseWirelessAdjust = TimingKindIncrementer->Value == 1;
  if (TimingKindText) TimingKindText->SetText(config->Game.IsUseWirelessAdjust ? kWirelessText : kWiredText);
  // Each output kind keeps its own offset.
  if (TimingIncrementer) TimingIncrementer->Value = AudioAdjust();
  // Sends the offset just read through the setter, because that call is the one given
  // TimingValueText.
  AudioAdjust(AudioAdjust());
}

void Option_Play::OnJudgeTextChanged() {
  UserDatas::ConfigData* config = Config();
  // An empty list has no position to choose, and the clamp below would get an upper bound of -1.
  if (!config || !JudgeTextIncrementer || JudgeTextSkinList.empty()) return;
  const int i = std::clamp(JudgeTextIncrementer->Value, 0, static_cast<int>(JudgeTextSkinList.size()) - 1);
  config->Graphic.JudgeTextSkinID = JudgeTextSkinList[static_cast<size_t>(i)];
  if (JudgeTextLabel) JudgeTextLabel->SetText(config->Graphic.JudgeTextSkinID.DispName());
}

void Option_Play::OnLaneSkinChanged() {
  UserDatas::ConfigData* config = Config();
  if (!config || !LaneTextIncrementer || LaneTextSkinList.empty()) return;
  // With four skins the range is 0 to 3, so a value of 5 picks the last skin.
  const int i = std::clamp(LaneTextIncrementer->Value, 0, static_cast<int>(LaneTextSkinList.size()) - 1);
  config->Graphic.LaneSkinID = LaneTextSkinList[static_cast<size_t>(i)];
  if (LaneTextLabel) LaneTextLabel->SetText(config->Graphic.LaneSkinID.DispName());
}

// Each reference declared as a field above is moved to the clone's own objects; Dialog and the
// skin lists are left to Awake.
void Option_Play::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(SpeedValueText, map);
  engine::Retarget(SpeedIncrementer, map);
  engine::Retarget(TimingValueText, map);
  engine::Retarget(TimingIncrementer, map);
  engine::Retarget(TimingDetailButton, map);
  engine::Retarget(TimingKindIncrementer, map);
  engine::Retarget(TimingKindText, map);
  engine::Retarget(JudgeTextIncrementer, map);
  engine::Retarget(JudgeTextLabel, map);
  engine::Retarget(LaneTextIncrementer, map);
  engine::Retarget(LaneTextLabel, map);
  engine::Retarget(ConfirmNoteSpeedToggle, map);
}

}  // namespace Option
