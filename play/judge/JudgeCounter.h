#pragma once
// JudgeCounter: the judgements of one play counted by grade and note kind,
// and the score and clear flags they give. A saved best result keeps the
// counter of its play under these field names, so it is a plain record.
//
// Counts from a file are outside input: every read is bounds-checked (a
// missing entry counts 0) and sums saturate instead of overflowing.
#include <cstdint>
#include <vector>

#include "engine/core/Reflectable.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"

namespace Score {
class Header;
}

class JudgeCounter : public engine::Reflectable {
  TW_TYPE(JudgeCounter, engine::Reflectable)
 public:
  // One grade's counts, one entry per note kind (Tap, Slide, Flick).
  class Counter : public engine::Reflectable {
    TW_TYPE(Counter, engine::Reflectable)
   public:
    std::vector<std::int32_t> JudgeCount = std::vector<std::int32_t>(ID::NoteID::Count(), 0);
  };

  // The chart's judgements per note kind.
  std::vector<std::int32_t> TotalJudgeCount = std::vector<std::int32_t>(ID::NoteID::Count(), 0);
  // One counter per grade (Miss, Near, Just, JustPlus).
  std::vector<Counter> JudgeCounts = std::vector<Counter>(ID::JudgeID::Count());

  // Takes the chart's judgement counts and zeroes every grade's counts.
  void Initialize(const ::Score::Header& header);
  // One judgement more of that grade on that note kind; nothing for an
  // undefined grade or kind.
  void Add(ID::JudgeID grade, ID::NoteID kind);

  // The count of one grade on one note kind.
  std::int32_t GetCount(ID::JudgeID grade, ID::NoteID kind) const;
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
