#pragma once
// ID.IID: what every ID value type offers (name, number, validity).
#include <concepts>
#include <cstdint>
#include <string>

#include "masterdata/id/InterfaceInfo.h"

namespace ID {

class IDTypeInfo;

namespace iface {
struct IID {
  static const InterfaceInfo& Info();
  // Name, number and validity need nothing of the type beyond its registry
  // row (count and names), so there are no operations of its own.
  struct Ops {};
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{};
    return &ops;
  }
};
}  // namespace iface

// A generated ID value type.
template <class T>
concept IID = DeclaresInterface<T, iface::IID> && requires(const T c, T m, std::int32_t n) {
  typename T::Enum;
  { T::StaticIDType() } -> std::same_as<const IDTypeInfo&>;
  { T::Count() } -> std::same_as<std::int32_t>;
  { c.IntValue() } -> std::same_as<std::int32_t>;
  m.IntValue(n);
  { c.IsValid() } -> std::same_as<bool>;
  { c.EnumName() } -> std::same_as<std::string>;
};

}  // namespace ID
