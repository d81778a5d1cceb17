#pragma once
// The debug tools' toggles that the menu scenes read. The debug layer above
// installs its reader at start-up; until then every toggle reads off.
#include <string_view>

struct ScenesDebugFlags {
  using Reader = bool (*)(std::string_view tag);
  static inline Reader GetBoolReader = nullptr;
  // The toggle "Debug/" + tag, as the debug tools read it.
  static bool GetBool(std::string_view tag) { return GetBoolReader && GetBoolReader(tag); }

  // The game's development flags (false in the delivered game), read by the
  // debug layer's flag store once installed.
  static inline Reader GetBoolDebugReader = nullptr;
  static bool GetBoolDebug(std::string_view tag) { return GetBoolDebugReader && GetBoolDebugReader(tag); }
  static bool IsEventMode() { return GetBoolDebug("IsEventMode"); }
};
