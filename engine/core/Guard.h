#pragma once
// Runs a callback and reports what it throws to the log, as the runtime does
// for errors raised in object hooks and routines.
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

template <class F>
bool RunGuarded(F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
  } catch (...) {
    Log::Error("unknown error");
  }
  return false;
}

}  // namespace engine
