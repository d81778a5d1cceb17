#pragma once
// The one place the game asks whether a development setting is on. Every flag
// reads false in the delivered game; GetBool reads the debug menu's toggles.
#include <cstdint>
#include <functional>
#include <string_view>

class DebugUtil {
 public:
  DebugUtil() = delete;

  // The toggle stored as the preference float "Debug/" + tag: on only at
  // exactly 1.0 (a missing key reads 0.0).
  static bool GetBool(std::string_view tag);
  // The source of every flag below: false for every tag, unless the build was
  // configured with TW_DEBUG_FLAGS, where a flag follows its own toggle.
  static bool GetBoolDebug(std::string_view tag);

  // Ticks of std::chrono::steady_clock spent in the action (none: an empty run).
  static std::int64_t StopWatch(const std::function<void()>& action);
  // The same, logged as label + "<ms>ms"; returns whole milliseconds.
  static std::int64_t StopWatchLog(std::string_view label, const std::function<void()>& action);

  static bool IsEventMode() { return GetBoolDebug("IsEventMode"); }
  static bool IsDisplayLoadingLog() { return GetBoolDebug("IsDisplayLoadingLog"); }
  static bool IsPutSoundFileMoveLog() { return GetBoolDebug("IsPutSoundFileMoveLog"); }
  static bool IsPutUnlockLog() { return GetBoolDebug("IsPutUnlockLog"); }
  static bool IsPutExpLog() { return GetBoolDebug("IsPutExpLog"); }
  static bool IsPutTpLog() { return GetBoolDebug("IsPutTpLog"); }
  static bool IsPutFileSave() { return GetBoolDebug("IsPutFileSave"); }
  static bool IsAutoSupplyTP() { return GetBoolDebug("IsAutoSupplyTP"); }
  static bool IsAutoSupplyExpItem() { return GetBoolDebug("IsAutoSupplyExpItem"); }
  static bool IsAutoCompOrdeal() { return GetBoolDebug("IsAutoCompOrdeal"); }
  static bool IsPutAnalyticsLog() { return GetBoolDebug("IsPutAnalyticsLog"); }
  static bool IsPutGaugeFluctuationLog() { return GetBoolDebug("IsPutGaugeFluctuationLog"); }
  static bool IsPlayDisplay_UIManager() { return GetBoolDebug("IsPlayDisplay_UIManager"); }
  static bool IsPlayDisplay_JudgeTextCanvas() { return GetBoolDebug("IsPlayDisplay_JudgeTextCanvas"); }
  static bool IsPlayDisplay_JudgePointFx() { return GetBoolDebug("IsPlayDisplay_JudgePointFx"); }
  static bool IsPlayDisplay_Actor() { return GetBoolDebug("IsPlayDisplay_Actor"); }
  static bool IsPlayDisplay_BackGround() { return GetBoolDebug("IsPlayDisplay_BackGround"); }
  static bool IsPlayDisplay_Lane() { return GetBoolDebug("IsPlayDisplay_Lane"); }
  static bool IsPlayDisplay_UICamera() { return GetBoolDebug("IsPlayDisplay_UICamera"); }
};
