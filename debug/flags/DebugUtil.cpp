/*
 * Reads debug toggles from the preferences and times actions on the steady clock.
 */
#include "debug/flags/DebugUtil.h"

#include <chrono>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

bool DebugUtil::GetBool(std::string_view tag) {
  std::string key = "Debug/";
  key += tag;
  return engine::Preferences::GetFloat(key, 0.0f) == 1.0f;
}

// Without TW_DEBUG_FLAGS the tag goes unread and a stored toggle has no effect here.
bool DebugUtil::GetBoolDebug([[maybe_unused]] std::string_view tag) {
#ifdef TW_DEBUG_FLAGS
  return GetBool(tag);
#else
  return false;
#endif
}

std::int64_t DebugUtil::StopWatch(const std::function<void()>& action) {
  auto start = std::chrono::steady_clock::now();
  if (action) action();
  // The raw count is in the clock's own period, which the standard library chooses.
  return (std::chrono::steady_clock::now() - start).count();
}

std::int64_t DebugUtil::StopWatchLog(std::string_view label, const std::function<void()>& action) {
  auto start = std::chrono::steady_clock::now();
  if (action) action();
  // The cast truncates, so 1.9 ms is logged as 1ms.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  engine::Log::Info(std::string(label) + std::to_string(ms) + "ms");
  return ms;
}
