/*
 * Holds the interface's single record, built on the first Info call.
 */
#include "masterdata/id/IActorAnimeTable.h"

namespace ID::iface {

const InterfaceInfo& IActorAnimeTable::Info() {
  static const InterfaceInfo info("ID.IActorAnimeTable");
  return info;
}

}  // namespace ID::iface
