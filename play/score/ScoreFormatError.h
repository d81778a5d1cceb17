#pragma once
// A chart text that cannot become a chart: not JSON, or content that breaks
// the chart's rules. The message says where ("TapList[3]._laneID") and why.
#include <stdexcept>

namespace Score {

class ScoreFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Score
