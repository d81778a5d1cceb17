#pragma once
// Records named members of objects for saving and restoring them; inert:
// nothing is stored, so a window opens as it was placed.
#include <string>

namespace Window {

class AutoRestoration {
 public:
  bool PutLogDefault = false;
  bool PutLog = false;
  std::string Tag;

  void Add(const void* /*target*/, const std::string& /*memberName*/, const std::string& /*defaultValue*/) {}
  void Save() {}
  void Restore() {}
  void Clear() {}
};

}  // namespace Window
