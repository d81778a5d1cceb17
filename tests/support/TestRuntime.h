#pragma once
// A headless runtime on a virtual clock for tests, with a log capture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace tw::test {

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs n frames.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) runtime->Step();
  }
  void SetFrameDelta(float seconds) { runtime->SetFrameDelta(seconds); }

  std::unique_ptr<engine::LogCapture> log;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace tw::test
