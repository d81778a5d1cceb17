/*
 * Registers the world preset's type, which adds no fields itself.
 */
#include "save/progress/MapStatusSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(MapStatusSO, "UserDatas.SO.MapStatusSO") {}

}  // namespace UserDatas::SO
