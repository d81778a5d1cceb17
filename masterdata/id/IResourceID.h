/*
 * Lets code that has only a type's row and a number obtain an asset address, through a function
 * table built for each type.
 */
#pragma once
// ID.IResourceID: an ID type that names one addressable asset per value.
#include <concepts>
#include <cstdint>
#include <string>

#include "masterdata/id/IID.h"

namespace ID {

namespace iface {
struct IResourceID {
  static const InterfaceInfo& Info();
  struct Ops {
    std::string (*AddressPrefix)(std::int32_t value);
    std::string (*Address)(std::int32_t value);
  };
  template <class T>
  static const Ops* OpsFor() {
    // The lambdas capture nothing, so they convert to plain function pointers. The table is
    // static, one for each T, so the returned pointer stays valid.
    static constexpr Ops ops{
        [](std::int32_t v) { return T(v).AddressPrefix(); },
        [](std::int32_t v) { return T(v).Address(); },
    };
    return &ops;
  }
};
}  // namespace iface

// Declaring the interface is not enough: both members must also be callable on a const value.
template <class T>
concept IResourceID = IID<T> && DeclaresInterface<T, iface::IResourceID> && requires(const T c) {
  { c.AddressPrefix() } -> std::convertible_to<std::string>;
  { c.Address() } -> std::convertible_to<std::string>;
};

}  // namespace ID
