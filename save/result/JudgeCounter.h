#pragma once
// UserDatas.JudgeCounter: the judge counts of one play as a result record
// keeps them: per note kind the chart's judgements, and per grade (Miss,
// Near, Just, JustPlus) the counts per note kind (Tap, Slide, Flick). The
// play's own counter builds on this record, so a stored result holds the
// play's counts as they were; CopyFrom takes the counts of any counter with
// these fields into a record.
//
// Counts come back from files: reads are bounds-checked and a missing entry
// counts 0.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"

namespace UserDatas {

class JudgeCounter : public engine::Reflectable {
  TW_TYPE(JudgeCounter, engine::Reflectable)
 public:
  // One grade's counts, one entry per note kind.
  class Counter : public engine::Reflectable {
    TW_TYPE(Counter, engine::Reflectable)
   public:
    std::vector<std::int32_t> JudgeCount = std::vector<std::int32_t>(ID::NoteID::Count(), 0);
  };

  std::vector<std::int32_t> TotalJudgeCount = std::vector<std::int32_t>(ID::NoteID::Count(), 0);
  std::vector<Counter> JudgeCounts = std::vector<Counter>(ID::JudgeID::Count());

  // The counts of any counter with these two fields (the play's).
  template <class TCounter>
  void CopyFrom(const TCounter& counter) {
    TotalJudgeCount.assign(counter.TotalJudgeCount.begin(), counter.TotalJudgeCount.end());
    JudgeCounts.assign(counter.JudgeCounts.size(), Counter());
    for (std::size_t i = 0; i < counter.JudgeCounts.size(); ++i)
      JudgeCounts[i].JudgeCount.assign(counter.JudgeCounts[i].JudgeCount.begin(),
                                       counter.JudgeCounts[i].JudgeCount.end());
  }

  // The count of one grade on one note kind; 0 where the record has none.
  std::int32_t GetCount(ID::JudgeID grade, ID::NoteID kind) const;
};

}  // namespace UserDatas
