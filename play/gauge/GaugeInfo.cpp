/*
 * Reads the gauge's shares and factors, using the integer value of a grade or note kind as the
 * index, and registers the fields.
 */
#include "play/gauge/GaugeInfo.h"

#include "engine/core/TypeInfo.h"
#include "framework/core/PrimitiveTypeExtensions.h"

// With the default list Near, at index 1, gives 0.5; in a list cut down to one entry it gives 0
// and recovers nothing.
float GaugeInfo::GetJudgeRecoverAlloc(ID::JudgeID grade) const {
  return PrimitiveTypeExtensions::GetOrDefault(JudgeRecoverAlloc, grade.IntValue());
}

float GaugeInfo::GetJudgeDamageAlloc(ID::JudgeID grade) const {
  return PrimitiveTypeExtensions::GetOrDefault(JudgeDamageAlloc, grade.IntValue());
}

float GaugeInfo::GetNoteRecoverAlloc(ID::NoteID kind) const {
  return PrimitiveTypeExtensions::GetOrDefault(NoteRecoverAlloc, kind.IntValue());
}

// The default 0.5 for a Slide turns a damage base of 800 into 400.
float GaugeInfo::GetNoteDamageMagnification(ID::NoteID kind) const {
  return PrimitiveTypeExtensions::GetOrDefault(NoteDamageMagnification, kind.IntValue());
}

TW_DEFINE_TYPE(GaugeInfo, "GaugeInfo") {
  TW_FIELD(GaugeCountLimit);
  TW_FIELD(GaugeCountRequired);
  TW_FIELD(TotalRecover);
  TW_FIELD(DamgeBase);
  TW_FIELD(JudgeRecoverAlloc);
  TW_FIELD(JudgeDamageAlloc);
  TW_FIELD(NoteRecoverAlloc);
  TW_FIELD(NoteDamageMagnification);
}
