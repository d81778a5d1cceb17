/*
 * Adds the judgement counts of the note kinds into one total.
 */
#include "play/score/Header.h"

#include "framework/core/PrimitiveTypeExtensions.h"

namespace Score {

int Header::JudgeCountTotal() const { return PrimitiveTypeExtensions::GetSum(*JudgeCount); }

}  // namespace Score
