#pragma once
// A measure line drawn across the lanes.
#include <memory>

#include "play/score/raw/Base.h"

namespace Score::Raw {

class MeasureLine : public Base {
 public:
  MeasureLine() = default;
  explicit MeasureLine(int grid) : Base(grid, 0.0f) {}
  MeasureLine(const MeasureLine& orig) = default;
  MeasureLine& operator=(const MeasureLine&) = default;

  std::shared_ptr<MeasureLine> Clone() const { return std::make_shared<MeasureLine>(*this); }
};

}  // namespace Score::Raw
