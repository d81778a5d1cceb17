#pragma once
// UserDatas.ConfigData: the player's settings ("Localfiles/ConfigData.twp"):
// play options (Game), graphics options (Graphic) and system options
// (System), read live by the play, the menus and the sound. The settings
// screens change the fields in place and write the record.
//
// Values read from the file are clamped to what the game can use: timing
// offsets to -500..500 ms, volumes to 0..1, the quality level to the
// engine's levels.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"
#include "masterdata/ids/ConfigLaneAdjustID.h"
#include "masterdata/ids/ConfigNoteSpeedID.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/LaneSkinID.h"
#include "masterdata/ids/LanguageID.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "save/files/UniqueSaveFileBase.h"

namespace UserDatas {

class ConfigData : public UniqueSaveFileBase<ConfigData> {
  TW_TYPE(ConfigData, UniqueSaveFileBase<ConfigData>)
 public:
  // The range the settings screens keep the timing offsets in (ms).
  static constexpr std::int32_t MinAudioAdjust = -500;
  static constexpr std::int32_t MaxAudioAdjust = 500;

  class GAME : public engine::Reflectable {
    TW_TYPE(GAME, engine::Reflectable)
   public:
    ID::ConfigNoteSpeedID NoteSpeed = ID::ConfigNoteSpeedID::_400;
    // Timing offsets (ms) for wired or built-in audio and for wireless audio.
    std::int32_t WiredAudioAdjust = 0;
    std::int32_t WirelessAdjust = -200;
    // Wireless audio in use: its offset applies and note sounds are silent.
    bool IsUseWirelessAdjust = false;
    bool IsViveration = true;
    ID::ConfigLaneAdjustID LaneAdjust = ID::ConfigLaneAdjustID::_0;
    bool IsConfirmNoteSpeed = true;
    // Gains of the note sounds ("NoteFX"), songs and previews ("Song",
    // "SongPreview") and the navigator voice.
    float FxVolume = 1;
    float SongVolume = 1;
    float VoiceVolume = 1;
    bool IsTapNoteFxMute = false;
    bool IsNoteFxMute = false;

    // The offset in use (ms): the wireless one while wireless audio is in
    // use, else the wired one. Setting writes the same field.
    std::int32_t AudioAdjust() const;
    void AudioAdjust(std::int32_t value);
    // AudioAdjust in seconds.
    float AudioAdjustSecond() const;
    bool IsNoteFxEnabled() const;
    bool IsTapNoteFxEnabled() const;
    // Gives the sound categories their volumes and the note sounds' mute.
    void UpdateSoundCategoryVolume() const;

    // Brings values read from a file into range.
    void ClampStoredValues();
  };

  class GRAPHIC : public engine::Reflectable {
    TW_TYPE(GRAPHIC, engine::Reflectable)
   public:
    bool DisplayMeasureLine = true;
    // The engine's quality level: 0 without post-processing, 1 with.
    std::int32_t QualitySettings = 0;
    ID::LaneSkinID LaneSkinID = ID::LaneSkinID::Default;
    ID::JudgeTextSkinID JudgeTextSkinID = ID::JudgeTextSkinID::Default;
    // The stage character turns translucent during its hi-touch.
    bool IsStelthHiTouch = false;

    // Sets the engine's quality level.
    void UpdateValsetSettings() const;

    void ClampStoredValues();
  };

  class SYSTEM : public engine::Reflectable {
    TW_TYPE(SYSTEM, engine::Reflectable)
   public:
    ID::LanguageID Language = ID::LanguageID::Japanese;
    // The navigator voice skin.
    ID::SystemVoiceSkinID SystemVoice = ID::SystemVoiceSkinID::Pelwyn;
  };

  GAME Game;
  GRAPHIC Graphic;
  SYSTEM System;
};

// Reading a group clamps what it read.
void ReadJson(const nlohmann::json& j, ConfigData::GAME& out, engine::SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, ConfigData::GRAPHIC& out, engine::SerializeContext& ctx);

// Compiled once, in ConfigData.cpp.
extern template class UniqueSaveFileBase<ConfigData>;

}  // namespace UserDatas
