/*
 * Defines the type information of ActorStatusSO, without fields of its own.
 */
#include "save/actor/ActorStatusSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(ActorStatusSO, "UserDatas.SO.ActorStatusSO") {}

}  // namespace UserDatas::SO
