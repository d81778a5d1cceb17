#pragma once
// The constants of the project configuration "Tarnwick.acf". The category
// numbers are the ids the program uses: the pause mute acts on NoteFX (0), and
// the settings record sets "NoteFX", "Song" and "SongPreview" by name.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick_acf {

namespace Category {
TW_ENUM(Main, NoteFX = 0, SystemFX = 3, Jingle = 6, Voice = 9, Music = 11)
TW_ENUM(MusicType, Song = 1, SystemMusic = 2, SongPreview = 4, JudgeAdjust = 8)
TW_ENUM(VoiceType, SystemVoice = 5, ConvVoice = 10)
}  // namespace Category

TW_ENUM(AisacControl, SongPitch = 0, AisacControl_01 = 1, AisacControl_02 = 2, AisacControl_03 = 3,
        AisacControl_04 = 4, AisacControl_05 = 5, AisacControl_06 = 6, AisacControl_07 = 7, AisacControl_08 = 8,
        AisacControl_09 = 9, AisacControl_10 = 10, AisacControl_11 = 11, AisacControl_12 = 12, AisacControl_13 = 13,
        AisacControl_14 = 14, AisacControl_15 = 15)

TW_ENUM(VoiceLimitGroup, VoiceLimitGroup_0 = 0, Voice_Pelwyn = 1, Voice_Marbelle = 2)

TW_ENUM(DspBusName, M_MainSong = 0, M_Preview = 1, M_System = 2, Music_AUX = 3, PreMaster = 4, SE_Event = 5,
        SE_MainGame = 6, SE_System = 7, SoundEffects_AUX = 8, Vo_01_Pelwyn = 9, Vo_02_Marbelle = 10,
        Vo_99_Other = 11, Voice_AUX = 12)

TW_ENUM(GameVariable, Default = 0)

constexpr int REACTNUM = 4;

}  // namespace Tarnwick_acf
