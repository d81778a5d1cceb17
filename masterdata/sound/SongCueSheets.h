#pragma once
// The per-song sheets "Music/Songs/<song>.acb": one namespace per sheet, each
// with its one track, cue 0, named "MP_" + sheet + "_" + title. The program
// plays a song by cue 0 only. Every sheet but u010 declares the speed control
// SongPitch.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::u000 { TW_ENUM(Cue, MP_u000_Driftwood = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u001 { TW_ENUM(Cue, MP_u001_LanternSteps = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u002 { TW_ENUM(Cue, MP_u002_CopperTide = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u003 { TW_ENUM(Cue, MP_u003_PaperKite = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u004 { TW_ENUM(Cue, MP_u004_SaltMarsh = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u005 { TW_ENUM(Cue, MP_u005_Glasswing = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u006 { TW_ENUM(Cue, MP_u006_Tinderbox = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u007 { TW_ENUM(Cue, MP_u007_MoonlitFerry = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u008 { TW_ENUM(Cue, MP_u008_Cinderpath = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u009 { TW_ENUM(Cue, MP_u009_WillowGate = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u010 { TW_ENUM(Cue, MP_u010_Brightwater = 0) }
namespace Tarnwick::u040 { TW_ENUM(Cue, MP_u040_Harborlight = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u041 { TW_ENUM(Cue, MP_u041_StarAnise = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u042 { TW_ENUM(Cue, MP_u042_ClockworkRain = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u043 { TW_ENUM(Cue, MP_u043_Foxglove = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u044 { TW_ENUM(Cue, MP_u044_Emberfall = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u045 { TW_ENUM(Cue, MP_u045_Sunbridge = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u060 { TW_ENUM(Cue, MP_u060_Riverstone = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u061 { TW_ENUM(Cue, MP_u061_Quillfeather = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u062 { TW_ENUM(Cue, MP_u062_Nightjar = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u063 { TW_ENUM(Cue, MP_u063_Thistledown = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u064 { TW_ENUM(Cue, MP_u064_Marigold = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u065 { TW_ENUM(Cue, MP_u065_Lodestar = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::u066 { TW_ENUM(Cue, MP_u066_Bellflower = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::t000 { TW_ENUM(Cue, MP_t000_FirstSteps = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::s050 { TW_ENUM(Cue, MP_s050_Snowglobe = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p000 { TW_ENUM(Cue, MP_p000_Pinwheel = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p001 { TW_ENUM(Cue, MP_p001_Parasol = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p002 { TW_ENUM(Cue, MP_p002_Pebble = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p003 { TW_ENUM(Cue, MP_p003_Periwinkle = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p004 { TW_ENUM(Cue, MP_p004_Popcorn = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p005 { TW_ENUM(Cue, MP_p005_Puddle = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p010 { TW_ENUM(Cue, MP_p010_Prism = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::p020 { TW_ENUM(Cue, MP_p020_Patchwork = 0) TW_ENUM(AisacControl, SongPitch = 0) }
namespace Tarnwick::e000 { TW_ENUM(Cue, MP_e000_Eventide = 0) TW_ENUM(AisacControl, SongPitch = 0) }
