#pragma once
// A flag per difficulty (chart exists, secret, unlocked from the start).
#include <string>
#include <vector>

#include "masterdata/difvalue/DifValueBase.h"

class DifBool : public DifValue::DifValueBase<bool> {
  TW_TYPE(DifBool, DifValue::DifValueBase<bool>)
 public:
  DifBool() = default;
  explicit DifBool(const std::vector<bool>& args) : DifValueBase(args) {}
  DifBool(const DifBool& other) = default;
  DifBool& operator=(const DifBool& other) = default;
  // Each string "True" or "False" in any letter case, blanks around ignored;
  // anything else throws std::invalid_argument and nothing is made.
  explicit DifBool(const std::vector<std::string>& args);
};
