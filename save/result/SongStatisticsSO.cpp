/*
 * Registers the type that wraps the default play counters.
 */
#include "save/result/SongStatisticsSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(SongStatisticsSO, "UserDatas.SO.SongStatisticsSO") {}

}  // namespace UserDatas::SO
