/*
 * Registers the settings record and its groups, brings values read from a file into range and
 * hands sound and graphics settings to the engine. IsUseWirelessAdjust decides both which timing
 * offset applies and whether note sounds play. Changing a field does not reach the engine by
 * itself: UpdateSoundCategoryVolume or UpdateValsetSettings has to be called afterwards.
 */
#include "save/config/ConfigData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/SoundCategory.h"
#include "engine/render/QualitySettings.h"
#include "save/files/UniqueSaveFileBaseMembers.h"

namespace UserDatas {
namespace {

// A gain from a file: within 0..1 (anything that is no number reads 0).
float ClampVolume(float volume) { return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f; }

}  // namespace

TW_DEFINE_TYPE(ConfigData, "UserDatas.ConfigData") {
  TW_FIELD(Game);
  TW_FIELD(Graphic);
  TW_FIELD(System);
}

TW_DEFINE_TYPE(ConfigData::GAME, "UserDatas.ConfigData.GAME") {
  TW_FIELD(NoteSpeed);
  TW_FIELD(WiredAudioAdjust);
  TW_FIELD(WirelessAdjust);
  TW_FIELD(IsUseWirelessAdjust);
  TW_FIELD(IsViveration);
  TW_FIELD(LaneAdjust);
  TW_FIELD(IsConfirmNoteSpeed);
  TW_FIELD(FxVolume);
  TW_FIELD(SongVolume);
  TW_FIELD(VoiceVolume);
  TW_FIELD(IsTapNoteFxMute);
  TW_FIELD(IsNoteFxMute);
}

TW_DEFINE_TYPE(ConfigData::GRAPHIC, "UserDatas.ConfigData.GRAPHIC") {
  TW_FIELD(DisplayMeasureLine);
  TW_FIELD(QualitySettings);
  TW_FIELD(LaneSkinID);
  TW_FIELD(JudgeTextSkinID);
  TW_FIELD(IsStelthHiTouch);
}

TW_DEFINE_TYPE(ConfigData::SYSTEM, "UserDatas.ConfigData.SYSTEM") {
  TW_FIELD(Language);
  TW_FIELD(SystemVoice);
}

std::int32_t ConfigData::GAME::AudioAdjust() const { return IsUseWirelessAdjust ? WirelessAdjust : WiredAudioAdjust; }

// Stores the value as given; the range is applied by ClampStoredValues when a group is read.
void ConfigData::GAME::AudioAdjust(std::int32_t value) {
  if (IsUseWirelessAdjust) WirelessAdjust = value;
  else WiredAudioAdjust = value;
}

// Milliseconds to seconds: the wireless default of -200 gives -0.2.
float ConfigData::GAME::AudioAdjustSecond() const { return static_cast<float>(AudioAdjust()) / 1000.0f; }

bool ConfigData::GAME::IsNoteFxEnabled() const { return !IsUseWirelessAdjust && FxVolume > 0.0f && !IsNoteFxMute; }

// Tap sounds are a subset of the note sounds, so muting all note sounds silences them too.
bool ConfigData::GAME::IsTapNoteFxEnabled() const { return IsNoteFxEnabled() && !IsTapNoteFxMute; }

void ConfigData::GAME::UpdateSoundCategoryVolume() const {
  engine::SoundCategory::SetVolume("NoteFX", FxVolume);
  engine::SoundCategory::SetVolume("Song", SongVolume);
  engine::SoundCategory::SetVolume("SongPreview", SongVolume);
  // The exact opposite of IsNoteFxEnabled; change both together, or the checks and the audible
  // sound will disagree.
  engine::SoundCategory::Mute("NoteFX", IsUseWirelessAdjust || !(FxVolume > 0.0f) || IsNoteFxMute);
}

void ConfigData::GAME::ClampStoredValues() {
  WiredAudioAdjust = std::clamp(WiredAudioAdjust, MinAudioAdjust, MaxAudioAdjust);
  WirelessAdjust = std::clamp(WirelessAdjust, MinAudioAdjust, MaxAudioAdjust);
  // For example 1.7 becomes 1, and -0.5 or NaN becomes 0.
  FxVolume = ClampVolume(FxVolume);
  SongVolume = ClampVolume(SongVolume);
  VoiceVolume = ClampVolume(VoiceVolume);
}

void ConfigData::GRAPHIC::UpdateValsetSettings() const { engine::QualitySettings::SetQualityLevel(QualitySettings); }

void ConfigData::GRAPHIC::ClampStoredValues() {
  // Levels count from 0, so with two levels a stored 5 becomes 1.
  QualitySettings = std::clamp(QualitySettings, 0, engine::QualitySettings::LevelCount() - 1);
}

void ReadJson(const nlohmann::json& j, ConfigData::GAME& out, engine::SerializeContext& ctx) {
  // Fields are filled first because the clamp works in place on what is in out.
  engine::ReadFields(j, out, out.GetTypeInfo(), ctx);
  out.ClampStoredValues();
}

void ReadJson(const nlohmann::json& j, ConfigData::GRAPHIC& out, engine::SerializeContext& ctx) {
  engine::ReadFields(j, out, out.GetTypeInfo(), ctx);
  out.ClampStoredValues();
}

// Matches the extern declaration in the header; the bodies come from UniqueSaveFileBaseMembers.h,
// and without this line users of the class would not link.
template class UniqueSaveFileBase<ConfigData>;

}  // namespace UserDatas
