#pragma once
// GaugeInfo: the gauge parameters of one difficulty. The per-grade and
// per-kind arrays are read with a bounds check: content may give fewer
// entries, and a missing entry reads as 0.
#include <cstdint>
#include <vector>

#include "engine/core/Reflectable.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/NoteID.h"

class GaugeInfo : public engine::Reflectable {
  TW_TYPE(GaugeInfo, engine::Reflectable)
 public:
  GaugeInfo() = default;
  GaugeInfo(const GaugeInfo&) = default;
  GaugeInfo& operator=(const GaugeInfo&) = default;

  // Most bars that can be filled.
  std::int32_t GaugeCountLimit = 30;
  // Bars that complete the play.
  std::int32_t GaugeCountRequired = 3;
  // Points that an all-Just play of the chart earns in total.
  float TotalRecover = 80001.0f;
  // Damage of a Miss before the note-kind factor.
  float DamgeBase = 800.0f;
  // By grade (Miss, Near, Just, JustPlus): share of the recover base earned.
  std::vector<float> JudgeRecoverAlloc{0.0f, 0.5f, 1.0f, 1.0f};
  // By grade: share of the damage base taken.
  std::vector<float> JudgeDamageAlloc{1.0f, 0.0f, 0.0f, 0.0f};
  // By note kind (Tap, Slide, Flick): weight of a judgement in the recovery.
  std::vector<float> NoteRecoverAlloc{1.0f, 0.5f, 1.0f};
  // By note kind: factor of the damage base.
  std::vector<float> NoteDamageMagnification{1.0f, 0.5f, 1.0f};

  float GetJudgeRecoverAlloc(ID::JudgeID grade) const;
  float GetJudgeDamageAlloc(ID::JudgeID grade) const;
  float GetNoteRecoverAlloc(ID::NoteID kind) const;
  float GetNoteDamageMagnification(ID::NoteID kind) const;
};
