#pragma once
// A float per difficulty (displayed tempos).
#include <string>
#include <vector>

#include "masterdata/difvalue/DifValueBase.h"

class DifFloat : public DifValue::DifValueBase<float> {
  TW_TYPE(DifFloat, DifValue::DifValueBase<float>)
 public:
  DifFloat() = default;
  explicit DifFloat(const std::vector<float>& args) : DifValueBase(args) {}
  DifFloat(const DifFloat& other) = default;
  DifFloat& operator=(const DifFloat& other) = default;
  // Each string a decimal number; one that does not parse throws
  // std::invalid_argument and nothing is made.
  explicit DifFloat(const std::vector<std::string>& args);

  // The sum of the entries, added in double precision.
  float Total() const;
};
