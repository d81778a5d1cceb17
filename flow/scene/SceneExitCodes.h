#pragma once
// The exit codes of the scenes, as the sequence manager reads them. Each
// scene's sequence takes its enumeration from here
// (using eExitCode = TitleSequenceExitCodes::eExitCode), so the numbers the
// manager acts on and the ones the scenes set are one definition.
#include "engine/core/Enum.h"

namespace TitleSequenceExitCodes {
TW_ENUM(eExitCode, None, Home, Reload)
}
namespace HomeScene::HomeSequenceExitCodes {
TW_ENUM(eExitCode, None, Map, Music, Record, Shop, Title)
}
namespace SongSelectSequenceExitCodes {
TW_ENUM(eExitCode, None, Home, Play, Map)
}
namespace PlaySequenceExitCodes {
TW_ENUM(eExitCode, None, Result, SongSelect)
}
namespace ResultScene::ResultSequenceExitCodes {
TW_ENUM(eExitCode, None, SongSelect, Map, Retry)
}
namespace MapScene::MapSequenceExitCodes {
TW_ENUM(eExitCode, None, Home, Ordeal, Reload)
}
namespace ShopScene::ShopSequenceExitCodes {
TW_ENUM(eExitCode, None)
}
