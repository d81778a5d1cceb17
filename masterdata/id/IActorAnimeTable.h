/*
 * Describes an animation table value twice: as a concept for templates, and as a table of function
 * pointers for callers that know the type only at run time, such as through AnyID::Ops. The
 * pointers take the plain number and rebuild the typed value on each call.
 */
#pragma once
// ID.IActorAnimeTable: an animation table value (a character animation with
// its picture count, stage priority and tempo factor).
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"

namespace ID {

namespace iface {
struct IActorAnimeTable {
  static const InterfaceInfo& Info();
  struct Ops {
    std::int32_t (*PictureCount)(std::int32_t value);
    std::int32_t (*Priority)(std::int32_t value);
    float (*RhythmExpand)(std::int32_t value);
  };
  template <class T>
  static const Ops* OpsFor() {
    // One static table per T, so the returned pointer stays valid; the lambdas capture nothing,
    // which lets them convert to plain function pointers.
    static constexpr Ops ops{
        [](std::int32_t v) -> std::int32_t { return T(v).PictureCount(); },
        [](std::int32_t v) -> std::int32_t { return T(v).Priority(); },
        [](std::int32_t v) -> float { return T(v).RhythmExpand(); },
    };
    return &ops;
  }
};
}  // namespace iface

// Having the right members is not enough: T must also declare the interface.
template <class T>
concept IActorAnimeTable = IID<T> && DeclaresInterface<T, iface::IActorAnimeTable> && requires(T m, const T c) {
  { c.PictureCount() } -> std::convertible_to<std::int32_t>;
  { c.Priority() } -> std::convertible_to<std::int32_t>;
  { c.RhythmExpand() } -> std::convertible_to<float>;
  { c.GetHashCode() } -> std::convertible_to<std::int32_t>;
  m.Clamp();
  m.SetClampValue(std::int32_t{});
};

}  // namespace ID
