// Descriptors of the interfaces that ID types of every catalogue declare.
#include "masterdata/id/IID.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/id/IValsetIDSOOwner.h"

namespace ID::iface {

// The function-local static is built on the first call and is then the one descriptor of this
// interface. That single address matters, because IsOrDerivesFrom compares descriptors by address
// and not by name.
const InterfaceInfo& IID::Info() {
  static const InterfaceInfo info("ID.IID");
  return info;
}

const InterfaceInfo& IResourceID::Info() {
  static const InterfaceInfo info("ID.IResourceID");
  return info;
}

const InterfaceInfo& IReleasableContent::Info() {
  static const InterfaceInfo info("ID.IReleasableContent");
  return info;
}

// Calling IID::Info() in the initialiser builds the base descriptor first, whichever Info() runs
// earliest, so IsOrDerivesFrom(IID::Info()) is true here.
const InterfaceInfo& IValsetIDSOOwner::Info() {
  static const InterfaceInfo info("IValsetIDSOOwner", {&IID::Info()});
  return info;
}

}  // namespace ID::iface
