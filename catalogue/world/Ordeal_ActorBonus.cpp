/*
 * Registers the character and the rate with the type system by name.
 */
#include "catalogue/world/Ordeal_ActorBonus.h"

namespace ID {

TW_DEFINE_TYPE(Ordeal_ActorBonus, "ID.Ordeal_ActorBonus") {
  TW_FIELD(ActorID);
  TW_FIELD(BonusRate);
}

}  // namespace ID
