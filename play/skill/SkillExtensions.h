#pragma once
// The play's reading of a skill table (ID::SkillExtensions of the character
// catalogue reads single slots): the three (kind, parameter) pairs in slot
// order. No table reads as three Invalid kinds with parameter 0.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "masterdata/id/AnyID.h"
#include "masterdata/ids/SkillID.h"

namespace ID::SkillExtensions {

std::array<std::pair<SkillID, std::int32_t>, 3> GetSkills(const std::optional<AnyID>& table);

}  // namespace ID::SkillExtensions
