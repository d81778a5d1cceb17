/*
 * Lists the three numbers of a pair record in its type information.
 */
#include "save/actor/ActorPair.h"

namespace UserDatas {

TW_DEFINE_TYPE(ActorPair, "UserDatas.ActorPair") {
  TW_FIELD(PlayCount);
  TW_FIELD(PlayCompleteCount);
  TW_FIELD(Affection);
}

}  // namespace UserDatas
