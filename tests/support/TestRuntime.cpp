/*
 * Starts a headless, virtual-clock engine runtime for each test and shuts it down afterwards.
 */
#include "tests/support/TestRuntime.h"

namespace tw::test {

void RuntimeTest::SetUp() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  // The capture starts before the runtime, so start-up messages are logged into it.
  log = std::make_unique<engine::LogCapture>();
  engine::RuntimeOptions o;
  o.headless = true;
  o.virtualClock = true;
  runtime = std::make_unique<engine::Runtime>(o);
}

void RuntimeTest::TearDown() {
  // Reverse order of SetUp: messages from the shutdown still reach the capture.
  runtime.reset();
  log.reset();
}

}  // namespace tw::test
