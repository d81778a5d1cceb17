/*
 * Registers the type of the default settings asset, with no fields added here.
 */
#include "save/config/ConfigDataSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(ConfigDataSO, "UserDatas.SO.ConfigDataSO") {}

}  // namespace UserDatas::SO
