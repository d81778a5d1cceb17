#pragma once
// A 32-bit int per difficulty (chart levels in tenths, per-difficulty counts).
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/difvalue/DifValueBase.h"

class DifInt : public DifValue::DifValueBase<std::int32_t> {
  TW_TYPE(DifInt, DifValue::DifValueBase<std::int32_t>)
 public:
  DifInt() = default;
  explicit DifInt(const std::vector<std::int32_t>& args) : DifValueBase(args) {}
  DifInt(const DifInt& other) = default;
  DifInt& operator=(const DifInt& other) = default;
  // Each string a decimal int (sign and surrounding blanks allowed); a string
  // that does not parse throws std::invalid_argument, one out of range
  // std::overflow_error, and nothing is made.
  explicit DifInt(const std::vector<std::string>& args);

  // The sum of the entries as 32-bit ints (std::overflow_error when it leaves
  // the range), as a float.
  float Total() const;
};
