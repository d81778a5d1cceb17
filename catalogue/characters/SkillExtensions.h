#pragma once
// ID.SkillExtensions: a skill table's slots read by number (0, 1, 2) and
// kinds summed over the slots. A table is any value whose type is an
// ID.ISkillTable (what ID::ActorID::CreateSkillTableID gives); none, or a
// value of another type, reads as no table.
#include <cstdint>
#include <optional>

#include "masterdata/id/AnyID.h"
#include "masterdata/ids/SkillID.h"

namespace ID::SkillExtensions {

// Slot 0, 1 or 2's kind; Invalid for no table or another slot number.
SkillID GetSkillID(const std::optional<AnyID>& table, std::int32_t slot);
// Slot 0, 1 or 2's parameter; 0 for no table or another slot number.
std::int32_t GetSkillParam(const std::optional<AnyID>& table, std::int32_t slot);
// The summed parameters of the slots that hold the kind; 0 when none does.
std::int32_t GetSkillParam(const std::optional<AnyID>& table, SkillID kind);
// Some slot holds the kind.
bool IsExistSkill(const std::optional<AnyID>& table, SkillID kind);

}  // namespace ID::SkillExtensions
