#pragma once
// JudgeCounter: the judgements of one play counted by grade and note kind,
// and the score and clear flags they give. Its counts are the result
// record's (the save layer's counter), so a saved result holds exactly
// what the play counted, under the same field names.
//
// Counts from a file are outside input: every read is bounds-checked (a
// missing entry counts 0) and sums saturate instead of overflowing.
#include <cstdint>
#include <vector>

#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"
#include "save/result/JudgeCounter.h"

namespace Score {
class Header;
}

// TotalJudgeCount (the chart's judgements per note kind) and JudgeCounts
// (one counter per grade, Miss, Near, Just, JustPlus, each with one entry
// per note kind, Tap, Slide, Flick) and GetCount come from the record.
class JudgeCounter : public UserDatas::JudgeCounter {
  TW_TYPE(JudgeCounter, UserDatas::JudgeCounter)
 public:
  // Takes the chart's judgement counts and zeroes every grade's counts.
  void Initialize(const ::Score::Header& header);
  // One judgement more of that grade on that note kind; nothing for an
  // undefined grade or kind.
  void Add(ID::JudgeID grade, ID::NoteID kind);

  // Every grade's count on that note kind.
  std::int32_t GetTotal(ID::NoteID kind) const;
  // That grade's count over every note kind.
  std::int32_t GetTotal(ID::JudgeID grade) const;
  // Every judgement of the chart was Just or JustPlus.
  bool IsAllPerfect() const;
  // No judgement of the chart was a Miss.
  bool IsFullCombo() const;
  // The score, computed anew at every read: the perfect score for an
  // all-perfect play, else the share that JustPlus, Just and half of Near earn.
  std::int32_t Score() const;

 private:
  std::int64_t ChartTotal() const;
};
