#pragma once
// The preview twins "Music/SongPreviews/<song>p.acb" of the song sheets: one
// namespace per sheet, each with its one looping excerpt, cue 0.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::u000p { TW_ENUM(Cue, MP_u000p_Driftwood = 0) }
namespace Tarnwick::u001p { TW_ENUM(Cue, MP_u001p_LanternSteps = 0) }
namespace Tarnwick::u002p { TW_ENUM(Cue, MP_u002p_CopperTide = 0) }
namespace Tarnwick::u003p { TW_ENUM(Cue, MP_u003p_PaperKite = 0) }
namespace Tarnwick::u004p { TW_ENUM(Cue, MP_u004p_SaltMarsh = 0) }
namespace Tarnwick::u005p { TW_ENUM(Cue, MP_u005p_Glasswing = 0) }
namespace Tarnwick::u006p { TW_ENUM(Cue, MP_u006p_Tinderbox = 0) }
namespace Tarnwick::u007p { TW_ENUM(Cue, MP_u007p_MoonlitFerry = 0) }
namespace Tarnwick::u008p { TW_ENUM(Cue, MP_u008p_Cinderpath = 0) }
namespace Tarnwick::u009p { TW_ENUM(Cue, MP_u009p_WillowGate = 0) }
namespace Tarnwick::u010p { TW_ENUM(Cue, MP_u010p_Brightwater = 0) }
namespace Tarnwick::u040p { TW_ENUM(Cue, MP_u040p_Harborlight = 0) }
namespace Tarnwick::u041p { TW_ENUM(Cue, MP_u041p_StarAnise = 0) }
namespace Tarnwick::u042p { TW_ENUM(Cue, MP_u042p_ClockworkRain = 0) }
namespace Tarnwick::u043p { TW_ENUM(Cue, MP_u043p_Foxglove = 0) }
namespace Tarnwick::u044p { TW_ENUM(Cue, MP_u044p_Emberfall = 0) }
namespace Tarnwick::u045p { TW_ENUM(Cue, MP_u045p_Sunbridge = 0) }
namespace Tarnwick::u060p { TW_ENUM(Cue, MP_u060p_Riverstone = 0) }
namespace Tarnwick::u061p { TW_ENUM(Cue, MP_u061p_Quillfeather = 0) }
namespace Tarnwick::u062p { TW_ENUM(Cue, MP_u062p_Nightjar = 0) }
namespace Tarnwick::u063p { TW_ENUM(Cue, MP_u063p_Thistledown = 0) }
namespace Tarnwick::u064p { TW_ENUM(Cue, MP_u064p_Marigold = 0) }
namespace Tarnwick::u065p { TW_ENUM(Cue, MP_u065p_Lodestar = 0) }
namespace Tarnwick::u066p { TW_ENUM(Cue, MP_u066p_Bellflower = 0) }
namespace Tarnwick::t000p { TW_ENUM(Cue, MP_t000p_FirstSteps = 0) }
namespace Tarnwick::s050p { TW_ENUM(Cue, MP_s050p_Snowglobe = 0) }
namespace Tarnwick::p000p { TW_ENUM(Cue, MP_p000p_Pinwheel = 0) }
namespace Tarnwick::p001p { TW_ENUM(Cue, MP_p001p_Parasol = 0) }
namespace Tarnwick::p002p { TW_ENUM(Cue, MP_p002p_Pebble = 0) }
namespace Tarnwick::p003p { TW_ENUM(Cue, MP_p003p_Periwinkle = 0) }
namespace Tarnwick::p004p { TW_ENUM(Cue, MP_p004p_Popcorn = 0) }
namespace Tarnwick::p005p { TW_ENUM(Cue, MP_p005p_Puddle = 0) }
namespace Tarnwick::p010p { TW_ENUM(Cue, MP_p010p_Prism = 0) }
namespace Tarnwick::p020p { TW_ENUM(Cue, MP_p020p_Patchwork = 0) }
namespace Tarnwick::e000p { TW_ENUM(Cue, MP_e000p_Eventide = 0) }
