#pragma once
// ID.IReleasableContent: an ID type whose record begins with a release state
// and a display order (the release filter serves these).
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"
#include "masterdata/ids/ContentStateID.h"

namespace ID {

namespace iface {
struct IReleasableContent {
  static const InterfaceInfo& Info();
  // Name, number, validity, equality and clamping come with ID.IID (AnyID).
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

// The members a releasable value offers; ID.IConvVoice offers them too.
template <class T>
concept ReleasableMembers = requires(T m, const T c) {
  { c.ReleaseStateID() } -> std::convertible_to<ContentStateID>;
  { c.OrderIndex() } -> std::convertible_to<std::int32_t>;
  { c.GetHashCode() } -> std::convertible_to<std::int32_t>;
  m.Clamp();
  m.SetClampValue(std::int32_t{});
};

template <class T>
concept IReleasableContent = IID<T> && DeclaresInterface<T, iface::IReleasableContent> && ReleasableMembers<T>;

}  // namespace ID
