/*
 * Defines the type information of ActorDataSO, without fields of its own.
 */
#include "save/actor/ActorDataSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(ActorDataSO, "UserDatas.SO.ActorDataSO") {}

}  // namespace UserDatas::SO
