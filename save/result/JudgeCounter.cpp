/*
 * Registers the judge count types and reads single counts from records whose lists may be short.
 */
#include "save/result/JudgeCounter.h"

namespace UserDatas {

TW_DEFINE_TYPE(JudgeCounter, "UserDatas.JudgeCounter") {
  TW_FIELD(TotalJudgeCount);
  TW_FIELD(JudgeCounts);
}

TW_DEFINE_TYPE(JudgeCounter::Counter, "UserDatas.JudgeCounter.Counter") { TW_FIELD(JudgeCount); }

std::int32_t JudgeCounter::GetCount(ID::JudgeID grade, ID::NoteID kind) const {
  const int g = grade.IntValue();
  const int k = kind.IntValue();
  if (g < 0 || static_cast<std::size_t>(g) >= JudgeCounts.size()) return 0;
  const std::vector<std::int32_t>& counts = JudgeCounts[static_cast<std::size_t>(g)].JudgeCount;
  // The inner list is measured on its own: with two entries, kind value 2 gives 0 even when the
  // grade exists.
  if (k < 0 || static_cast<std::size_t>(k) >= counts.size()) return 0;
  return counts[static_cast<std::size_t>(k)];
}

}  // namespace UserDatas
