/*
 * Averages the samples into one correction and adds a correction to the configured offset.
 */
#include "scenes/settings/AutoAdjustValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "save/config/ConfigData.h"

namespace Option {

int AutoAdjustValue::Compute(const std::vector<int>& samples) {
  if (samples.empty()) return 0;
  float sum = 0;
  for (int s : samples) sum += static_cast<float>(s);
  const float mean = sum / static_cast<float>(samples.size());
  // Halves go to the even neighbour (the default rounding mode).
  const int rounded = static_cast<int>(std::nearbyint(mean));
  // The limit applies after rounding: a mean of 5.4 becomes 5 and gives 0, while 5.5 becomes 6 and
  // is kept.
  return std::abs(rounded) <= 5 ? 0 : rounded;
}

void AutoAdjustValue::Apply(UserDatas::ConfigData& config, int value) {
  // Clamped before narrowing to int: 480 plus 40 is stored as 500.
  const long sum = static_cast<long>(config.Game.AudioAdjust()) + value;
  config.Game.AudioAdjust(static_cast<int>(std::clamp<long>(sum, UserDatas::ConfigData::MinAudioAdjust,
                                                            UserDatas::ConfigData::MaxAudioAdjust)));
}

}  // namespace Option
