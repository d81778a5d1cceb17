/*
 * Provides the single descriptor object whose address identifies this interface.
 */
#include "masterdata/id/IPictureVariation.h"

namespace ID::iface {

const InterfaceInfo& IPictureVariation::Info() {
  static const InterfaceInfo info("ID.IPictureVariation");
  return info;
}

}  // namespace ID::iface
