#pragma once
// ID.IConvVoice: a value of one person's conversation voice table. It offers
// what releasable content offers (release state, order, name, number,
// validity, equality, clamping) and a writable number; it derives from no
// other interface.
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"
#include "masterdata/ids/ContentStateID.h"

namespace ID {

namespace iface {
struct IConvVoice {
  static const InterfaceInfo& Info();
  // Name, number, validity, equality and clamping come with AnyID.
  struct Ops {
    ContentStateID (*ReleaseStateID)(std::int32_t value);
    std::int32_t (*OrderIndex)(std::int32_t value);
  };
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](std::int32_t v) -> ContentStateID { return T(v).ReleaseStateID(); },
        [](std::int32_t v) -> std::int32_t { return T(v).OrderIndex(); },
    };
    return &ops;
  }
};
}  // namespace iface

template <class T>
concept IConvVoice = IID<T> && DeclaresInterface<T, iface::IConvVoice> && requires(T m, const T c) {
  { c.ReleaseStateID() } -> std::convertible_to<ContentStateID>;
  { c.OrderIndex() } -> std::convertible_to<std::int32_t>;
  { c.GetHashCode() } -> std::convertible_to<std::int32_t>;
  m.IntValue(std::int32_t{});
  m.Clamp();
  m.SetClampValue(std::int32_t{});
};

}  // namespace ID
