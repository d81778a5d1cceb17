#pragma once
// ID.IPictureVariation: a value of a picture's expression table, handled
// without knowing which picture's table it is.
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"
#include "masterdata/ids/CommonPictureVariationID.h"

namespace ID {

namespace iface {
struct IPictureVariation {
  static const InterfaceInfo& Info();
  struct Ops {
    CommonPictureVariationID (*CommonVariationID)(std::int32_t value);
  };
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](std::int32_t v) -> CommonPictureVariationID { return T(v).CommonVariationID(); },
    };
    return &ops;
  }
};
}  // namespace iface

template <class T>
concept IPictureVariation = IID<T> && DeclaresInterface<T, iface::IPictureVariation> && requires(T m, const T c) {
  { c.CommonVariationID() } -> std::convertible_to<CommonPictureVariationID>;
  { c.GetHashCode() } -> std::convertible_to<std::int32_t>;
  m.Clamp();
  m.SetClampValue(std::int32_t{});
};

}  // namespace ID
