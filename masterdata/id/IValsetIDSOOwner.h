#pragma once
// IValsetIDSOOwner: an ID type that owns per-value assets; the start-up load
// hands each delivered asset to the value it names.
#include <cstdint>
#include <memory>

#include "masterdata/id/IID.h"

class IValsetIDSO;

namespace ID::iface {
struct IValsetIDSOOwner {
  // Derives from ID.IID.
  static const InterfaceInfo& Info();
  struct Ops {
    void (*SetRecord)(std::int32_t value, const std::shared_ptr<IValsetIDSO>& idso, bool useOriginal);
  };
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](std::int32_t v, const std::shared_ptr<IValsetIDSO>& idso, bool useOriginal) {
          T(v).SetRecord(idso, useOriginal);
        },
    };
    return &ops;
  }
};
}  // namespace ID::iface

template <class T>
concept IValsetIDSOOwner = ID::IID<T> && ID::DeclaresInterface<T, ID::iface::IValsetIDSOOwner> &&
                           requires(T m, const std::shared_ptr<IValsetIDSO>& idso) { m.SetRecord(idso, true); };
