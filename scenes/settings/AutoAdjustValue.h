#pragma once
// The automatic timing adjustment's result: the mean of the samples (ms,
// positive for early taps) rounded half to even, with results of 5 ms or
// less in magnitude taken as 0; and how Apply uses it. The samples are
// measured on the lane time, which already includes the offset in force, so
// Apply adds the result to that offset (clamped to -500..500) rather than
// replacing it.
#include <vector>

namespace UserDatas {
class ConfigData;
}

namespace Option {

struct AutoAdjustValue {
  static int Compute(const std::vector<int>& samples);
  // The offset of the current output kind += value; the record is not written.
  static void Apply(UserDatas::ConfigData& config, int value);
};

}  // namespace Option
