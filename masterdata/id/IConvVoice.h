#pragma once
// ID.IConvVoice: a value of one person's conversation voice table. It offers
// what releasable content offers (release state, order, name, number,
// validity, equality, clamping) and a writable number; it derives from no
// other interface.
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/ids/ContentStateID.h"

namespace ID {

namespace iface {
struct IConvVoice {
  static const InterfaceInfo& Info();
  // The same operations as releasable content, under an interface of its own.
  using Ops = IReleasableContent::Ops;
  template <class T>
  static const Ops* OpsFor() {
    return IReleasableContent::OpsFor<T>();
  }
};
}  // namespace iface

template <class T>
concept IConvVoice = IID<T> && DeclaresInterface<T, iface::IConvVoice> && ReleasableMembers<T> &&
                     requires(T m) { m.IntValue(std::int32_t{}); };

}  // namespace ID
