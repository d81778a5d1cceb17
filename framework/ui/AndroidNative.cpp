/*
 * Keeps one process-wide vibrator callback and forwards durations to it, logging failures.
 */
#include "framework/ui/AndroidNative.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace {
std::function<void(long long)>& Vibrator() {
  static std::function<void(long long)> vibrator;
  return vibrator;
}
}  // namespace

void AndroidNative::SetVibrator(std::function<void(long long)> vibrator) { Vibrator() = std::move(vibrator); }

void AndroidNative::Vibrate(long long milliseconds) {
  try {
    auto& v = Vibrator();
    // Thrown to reach the handler below, so a missing bridge is logged like one that throws a
    // std::exception.
    if (!v) throw std::runtime_error("no Android vibrator service on this platform");
    v(milliseconds);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Viveration Error\n") + e.what());
  }
}
