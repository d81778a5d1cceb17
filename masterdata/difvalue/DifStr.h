/*
 * Stores strings as given, without the parsing its number and flag siblings do.
 */
#pragma once
// A string per difficulty (jacket illustrator credits).
#include <string>
#include <vector>

#include "masterdata/difvalue/DifValueBase.h"

class DifStr : public DifValue::DifValueBase<std::string> {
  TW_TYPE(DifStr, DifValue::DifValueBase<std::string>)
 public:
  DifStr() = default;
  // Strings past the fourth are ignored; a shorter list leaves the remaining entries empty.
  explicit DifStr(const std::vector<std::string>& args) : DifValueBase(args) {}
  DifStr(const DifStr& other) = default;
  DifStr& operator=(const DifStr& other) = default;
};
