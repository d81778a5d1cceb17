// The rasteriser's helper threads: every job of a round runs once, and the
// round is over when Run returns, however many helpers there are.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/render/RasterThreads.h"

namespace {

TEST(RasterThreads, EveryJobRunsOnceBeforeRunReturns) {
  for (int helpers : {0, 1, 3}) {
    engine::RasterThreads threads(helpers);
    EXPECT_EQ(threads.Helpers(), helpers);
    // Rounds one after another, of fewer and more jobs than threads, so a
    // helper still finishing one round would show in the next one's counts.
    for (int round = 0; round < 200; ++round) {
      const int count = round % 17;
      std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
      auto job = [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); };
      threads.Run(count, job);
      for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << helpers << " " << round;
    }
  }
}

}  // namespace
