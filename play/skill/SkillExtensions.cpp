/*
 * Reads slots 0 to 2 through the catalogue's single-slot readers, so an entry's index in the array
 * is its slot number.
 */
#include "play/skill/SkillExtensions.h"

#include "catalogue/characters/SkillExtensions.h"

namespace ID::SkillExtensions {

std::array<std::pair<SkillID, std::int32_t>, 3> GetSkills(const std::optional<AnyID>& table) {
  return {{{GetSkillID(table, 0), GetSkillParam(table, 0)},
           {GetSkillID(table, 1), GetSkillParam(table, 1)},
           {GetSkillID(table, 2), GetSkillParam(table, 2)}}};
}

}  // namespace ID::SkillExtensions
