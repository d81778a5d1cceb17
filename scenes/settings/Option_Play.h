#pragma once
// Option.Option_Play: the Play tab of the settings dialog. Note speed, the
// timing offset of the current output kind, the output kind, the judge-text
// and lane skins and whether the dialog asks before every play; each change
// goes straight into the live settings record.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/LaneSkinID.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine
namespace ValsetEngine::UI {
class Incrementer;
class TWButton;
}  // namespace ValsetEngine::UI
namespace UserDatas {
class ConfigData;
}

namespace Option {

class OptionDialog;

class Option_Play : public engine::Behaviour {
  TW_TYPE(Option_Play, engine::Behaviour)
 public:
  static constexpr const char* kWiredText = "スピーカー・有線";
  static constexpr const char* kWirelessText = "ワイヤレス";

  Option_Play() = default;
  Option_Play(const Option_Play& other);

  engine::Ptr<engine::Text> SpeedValueText;
  engine::Ptr<ValsetEngine::UI::Incrementer> SpeedIncrementer;
  engine::Ptr<engine::Text> TimingValueText;
  engine::Ptr<ValsetEngine::UI::Incrementer> TimingIncrementer;
  engine::Ptr<ValsetEngine::UI::TWButton> TimingDetailButton;
  engine::Ptr<ValsetEngine::UI::Incrementer> TimingKindIncrementer;
  engine::Ptr<engine::Text> TimingKindText;
  engine::Ptr<ValsetEngine::UI::Incrementer> JudgeTextIncrementer;
  engine::Ptr<engine::Text> JudgeTextLabel;
  std::vector<ID::JudgeTextSkinID> JudgeTextSkinList;
  engine::Ptr<ValsetEngine::UI::Incrementer> LaneTextIncrementer;
  engine::Ptr<engine::Text> LaneTextLabel;
  std::vector<ID::LaneSkinID> LaneTextSkinList;
  engine::Ptr<engine::Toggle> ConfirmNoteSpeedToggle;
  engine::Ptr<OptionDialog> Dialog;

  // The record's note speed as an index of the speeds; set clamps to 0..39.
  int NoteSpeed() const;
  void NoteSpeed(int value);
  // The record's offset of the current output kind (ms); set clamps to -500..500.
  int AudioAdjust() const;
  void AudioAdjust(int value);

  // What the tab shows, from the record (each time it becomes active).
  void Refresh();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static UserDatas::ConfigData* Config();
  void OnTimingKindChanged();
  void OnJudgeTextChanged();
  void OnLaneSkinChanged();
  bool awoken_ = false;
};

}  // namespace Option
