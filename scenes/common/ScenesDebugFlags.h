#pragma once
// The debug tools' toggles that the menu scenes read. The debug layer above
// installs its reader at start-up; until then every toggle reads off.
#include <string_view>

struct ScenesDebugFlags {
  using Reader = bool (*)(std::string_view tag);
  static inline Reader GetBoolReader = nullptr;
  // The toggle "Debug/" + tag, as the debug tools read it.
  static bool GetBool(std::string_view tag) { return GetBoolReader && GetBoolReader(tag); }
  // The event-mode flag (hides what a showcase must not offer); off until installed.
  using FlagReader = bool (*)();
  static inline FlagReader EventModeReader = nullptr;
  static bool IsEventMode() { return EventModeReader && EventModeReader(); }
};
