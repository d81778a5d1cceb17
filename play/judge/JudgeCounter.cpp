/*
 * Tallies judgements by grade and note kind and compares them with the chart's note counts to find
 * an all-perfect play, a full combo and the score. Initialize takes the chart's counts and clears
 * the tally, Add fills it, and the other methods only read. Sums run in 64 bits and are clamped
 * when returned as 32.
 */
#include "play/judge/JudgeCounter.h"

#include <limits>

#include "engine/core/TypeInfo.h"
#include "masterdata/settings/ResultSO.h"
#include "play/score/Header.h"
#include "play/score/Truncate.h"

namespace {

std::int32_t Saturated(std::int64_t sum) {
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void JudgeCounter::Initialize(const ::Score::Header& header) {
  TotalJudgeCount = header.JudgeCount ? *header.JudgeCount : std::vector<std::int32_t>(ID::NoteID::Count(), 0);
  JudgeCounts.assign(static_cast<std::size_t>(ID::JudgeID::Count()), Counter());
}

void JudgeCounter::Add(ID::JudgeID grade, ID::NoteID kind) {
  // Comes before the casts, where a negative value would turn into a huge index.
  if (!grade.IsValid() || !kind.IsValid()) return;
  const auto g = static_cast<std::size_t>(grade.IntValue());
  const auto k = static_cast<std::size_t>(kind.IntValue());
  // The tally grows on demand, so a grade or kind beyond its present size is still counted.
  if (JudgeCounts.size() <= g) JudgeCounts.resize(g + 1);
  std::vector<std::int32_t>& counts = JudgeCounts[g].JudgeCount;
  if (counts.size() <= k) counts.resize(k + 1, 0);
  // Holds at the maximum, since overflow of a signed integer is undefined.
  if (counts[k] < std::numeric_limits<std::int32_t>::max()) ++counts[k];
}

std::int32_t JudgeCounter::GetTotal(ID::NoteID kind) const {
  std::int64_t sum = 0;
  for (ID::JudgeID grade : ID::JudgeID::MakeEnumerable()) sum += GetCount(grade, kind);
  return Saturated(sum);
}

std::int32_t JudgeCounter::GetTotal(ID::JudgeID grade) const {
  std::int64_t sum = 0;
  for (ID::NoteID kind : ID::NoteID::MakeEnumerable()) sum += GetCount(grade, kind);
  return Saturated(sum);
}

std::int64_t JudgeCounter::ChartTotal() const {
  std::int64_t sum = 0;
  for (std::int32_t n : TotalJudgeCount) sum += n;
  return sum;
}

bool JudgeCounter::IsAllPerfect() const {
  // Stays false until the whole chart has been judged. Widening the first operand makes the
  // addition 64-bit, so two large totals cannot overflow.
  return ChartTotal() == std::int64_t{GetTotal(ID::JudgeID::Just)} + GetTotal(ID::JudgeID::JustPlus);
}

bool JudgeCounter::IsFullCombo() const {
  return ChartTotal() == std::int64_t{GetTotal(ID::JudgeID::JustPlus)} + GetTotal(ID::JudgeID::Just) +
                             GetTotal(ID::JudgeID::Near);
}

// With a perfect score of 1000000 and 200 notes a unit is 5000; 150 Just and 50 Near give 750000 +
// 125000 = 875000.
std::int32_t JudgeCounter::Score() const {
  const std::int32_t perfect = SO::ResultSO::Ins()->PerfectScore;
  // Returns the exact figure, which the float sum could miss by rounding. A chart without notes
  // and without judgements also leaves here, before the division by its total of 0.
  if (IsAllPerfect()) return perfect;
  // Single precision, the three terms added in this order; a Miss adds nothing.
  const float unit = static_cast<float>(perfect) / static_cast<float>(ChartTotal());
  const float x = unit * static_cast<float>(GetTotal(ID::JudgeID::JustPlus)) +
                  unit * static_cast<float>(GetTotal(ID::JudgeID::Just)) +
                  unit * static_cast<float>(GetTotal(ID::JudgeID::Near)) * 0.5f;
  return ::Score::TruncToInt(x);
}

// Its fields are the record's.
TW_DEFINE_TYPE(JudgeCounter, "JudgeCounter") {}
