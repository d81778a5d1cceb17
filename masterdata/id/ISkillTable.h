#pragma once
// ID.ISkillTable: a character's skill table value (one level): three slots,
// each a skill kind with an integer parameter. Readers reach a table of any
// character through it (an AnyID whose type declares it).
#include <concepts>
#include <cstdint>

#include "masterdata/id/IID.h"
#include "masterdata/ids/SkillID.h"

namespace ID {

namespace iface {
struct ISkillTable {
  static const InterfaceInfo& Info();
  // Name, number, validity, equality and clamping come with ID.IID (AnyID).
  struct Ops {
    SkillID (*Skill1ID)(std::int32_t value);
    std::int32_t (*Skill1Param)(std::int32_t value);
    SkillID (*Skill2ID)(std::int32_t value);
    std::int32_t (*Skill2Param)(std::int32_t value);
    SkillID (*Skill3ID)(std::int32_t value);
    std::int32_t (*Skill3Param)(std::int32_t value);
  };
  template <class T>
  static const Ops* OpsFor() {
    static constexpr Ops ops{
        [](std::int32_t v) -> SkillID { return T(v).Skill1ID(); },
        [](std::int32_t v) -> std::int32_t { return T(v).Skill1Param(); },
        [](std::int32_t v) -> SkillID { return T(v).Skill2ID(); },
        [](std::int32_t v) -> std::int32_t { return T(v).Skill2Param(); },
        [](std::int32_t v) -> SkillID { return T(v).Skill3ID(); },
        [](std::int32_t v) -> std::int32_t { return T(v).Skill3Param(); },
    };
    return &ops;
  }
};
}  // namespace iface

template <class T>
concept ISkillTable = IID<T> && DeclaresInterface<T, iface::ISkillTable> && requires(T m, const T c) {
  { c.Skill1ID() } -> std::convertible_to<SkillID>;
  { c.Skill1Param() } -> std::convertible_to<std::int32_t>;
  { c.Skill2ID() } -> std::convertible_to<SkillID>;
  { c.Skill2Param() } -> std::convertible_to<std::int32_t>;
  { c.Skill3ID() } -> std::convertible_to<SkillID>;
  { c.Skill3Param() } -> std::convertible_to<std::int32_t>;
  { c.GetHashCode() } -> std::convertible_to<std::int32_t>;
  m.Clamp();
  m.SetClampValue(std::int32_t{});
};

}  // namespace ID
