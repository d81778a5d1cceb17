#pragma once
// ExpTable: the experience a character needs per level index (a data asset
// of the master data, named by the character's row).
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

class ExpTable : public engine::Asset {
  TW_TYPE(ExpTable, engine::Asset)
 public:
  // Entry i: the experience from level index i to i + 1.
  std::vector<std::int32_t> Experiences = std::vector<std::int32_t>(20, 0);

  // Entry levelIndex; 0 outside the table.
  std::int32_t GetNextExp(std::int32_t levelIndex) const;
  // The experience from level index 0 to the start of levelIndex (a
  // single-precision sum in index order); a level beyond the table counts
  // as the table's end.
  float GetTotalExp(std::int32_t levelIndex) const;
  // The largest level index whose starting total is not above totalExp (at
  // most the last index); 0 below 0, -1 for an empty table.
  std::int32_t GetSkillLevel(float totalExp) const;
};
