/*
 * Keeps one index for the whole program and applies the factor it selects. Text for an index is
 * worked out from the table without touching that state.
 */
#include "debug/leftovers/TimeScaler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/NetFormat.h"

void TimeScaler::SetTimeScale(int index) {
  _index = std::clamp(index, 0, static_cast<int>(TimeScales.size()) - 1);
  engine::Time::SetTimeScale(TimeScales[static_cast<std::size_t>(_index)]);
}

std::string TimeScaler::GetMagnificationText(int index) {
  if (index < 0 || index >= static_cast<int>(TimeScales.size())) return "-";
  if (index == IndexDefault) return "x1";
  const float factor = TimeScales[static_cast<std::size_t>(index)];
  // Factors below the default are fractions and need their decimals; those above are whole
  // numbers, so the cast to int loses nothing.
  if (index < IndexDefault) return "x" + NetFormat::Format(factor, "");
  return "x" + std::to_string(static_cast<int>(factor));
}
