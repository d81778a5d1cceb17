/*
 * Defines the type information of ActorPairSO, without fields of its own.
 */
#include "save/actor/ActorPairSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(ActorPairSO, "UserDatas.SO.ActorPairSO") {}

}  // namespace UserDatas::SO
