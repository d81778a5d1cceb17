#pragma once
// ID.CustomEnumPopupInfo: one entry of the table editor's enumeration pop-ups.
#include <string>
#include <utility>

namespace ID {

class CustomEnumPopupInfo {
 public:
  CustomEnumPopupInfo() = default;
  CustomEnumPopupInfo(std::string name, bool isPrimary) : Name(std::move(name)), IsPrimary(isPrimary) {}

  std::string Name;
  bool IsPrimary = false;
};

}  // namespace ID
