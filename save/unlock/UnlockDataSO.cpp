/*
 * Registers the type that wraps the default unlocks.
 */
#include "save/unlock/UnlockDataSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(UnlockDataSO, "UserDatas.SO.UnlockDataSO") {}

}  // namespace UserDatas::SO
