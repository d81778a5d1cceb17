#pragma once
// The debug tools' toggles and flags that the menu scenes read. The debug layer above
// installs its reader and the flags at start-up; until then all read off.
#include <string_view>

struct ScenesDebugFlags {
  using Reader = bool (*)(std::string_view tag);
  static inline Reader GetBoolReader = nullptr;
  // The character select fills the experience items up to 9999.
  static inline bool IsAutoSupplyExpItem = false;
  // The toggle "Debug/" + tag, as the debug tools read it.
  static bool GetBool(std::string_view tag) { return GetBoolReader && GetBoolReader(tag); }
  // The event-mode flag (hides what a showcase must not offer); off until installed.
  using FlagReader = bool (*)();
  static inline FlagReader EventModeReader = nullptr;
  static bool IsEventMode() { return EventModeReader && EventModeReader(); }
};
