/*
 * Provides the single descriptor object whose address identifies this interface.
 */
#include "masterdata/id/ISkillTable.h"

namespace ID::iface {

const InterfaceInfo& ISkillTable::Info() {
  static const InterfaceInfo info("ID.ISkillTable");
  return info;
}

}  // namespace ID::iface
