/*
 * Holds the record that keeps this interface distinct from releasable content, whose operations it
 * shares.
 */
#include "masterdata/id/IConvVoice.h"

namespace ID::iface {

const InterfaceInfo& IConvVoice::Info() {
  static const InterfaceInfo info("ID.IConvVoice");
  return info;
}

}  // namespace ID::iface
