/*
 * Answers level questions from a list of per-level needs by summing it from the start on each
 * call.
 */
#include "catalogue/characters/ExpTable.h"

#include <algorithm>

TW_DEFINE_TYPE(ExpTable, "ExpTable") { TW_FIELD(Experiences); }

std::int32_t ExpTable::GetNextExp(std::int32_t levelIndex) const {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= Experiences.size()) return 0;
  return Experiences[static_cast<std::size_t>(levelIndex)];
}

float ExpTable::GetTotalExp(std::int32_t levelIndex) const {
  if (levelIndex <= 0) return 0.0f;
  const std::size_t end = std::min(static_cast<std::size_t>(levelIndex), Experiences.size());
  float total = 0.0f;
  for (std::size_t i = 0; i < end; ++i) total += static_cast<float>(Experiences[i]);
  return total;
}

std::int32_t ExpTable::GetSkillLevel(float totalExp) const {
  if (totalExp < 0.0f) return 0;
  const auto length = static_cast<std::int32_t>(Experiences.size());
  std::int64_t sum = 0;  // wide, so a long table cannot overflow it
  for (std::int32_t i = 0; i < length; ++i) {
    // Here sum is the starting total of level i. With needs {10, 20, 0}, a total of 15 stops at i
    // = 2 (30 > 15) and gives 1.
    if (static_cast<float>(sum) > totalExp) return i - 1;
    sum += Experiences[static_cast<std::size_t>(i)];
  }
  return length - 1;
}
