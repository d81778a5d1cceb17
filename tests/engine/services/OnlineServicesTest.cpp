/*
 * Checks which provider the service registry hands out: the local one at first, then whichever
 * replaced it, and an exception when no runtime exists.
 */
#include "engine/services/OnlineServices.h"

#include <gtest/gtest.h>

#include "engine/services/LocalAnalytics.h"
#include "tests/support/TempDataFolder.h"
#include "tests/support/TestRuntime.h"

namespace {

// A provider standing in for a real one: callers keep working through the interface.
struct CountingAnalytics : engine::AnalyticsService {
  // Counts custom and level events together.
  int events = 0;
  engine::AnalyticsResult CustomEvent(std::string_view, const engine::AnalyticsParameters&) override {
    ++events;
    return engine::AnalyticsResult::Ok;
  }
  engine::AnalyticsResult LevelEvent(engine::StandardLevelEvent, std::string_view, int,
                                     const engine::AnalyticsParameters&) override {
    ++events;
    return engine::AnalyticsResult::Ok;
  }
};

class OnlineServicesTest : public tw::test::RuntimeTest {
 protected:
  tw::test::TempDataFolder data;
};

TEST_F(OnlineServicesTest, LocalProvidersUntilARealOneReplacesThem) {
  auto& services = engine::OnlineServices::Get();
  // A pointer cast gives null for another type, so this proves the default provider is the local
  // one.
  EXPECT_NE(dynamic_cast<engine::LocalAnalytics*>(&services.Analytics()), nullptr);
  services.Analytics().CustomEvent("app_lanch", {});
  EXPECT_TRUE(data.Exists("Analytics/events.jsonl"));

  auto counting = std::make_unique<CountingAnalytics>();
  // Taken before the move, which leaves the unique_ptr null. It stays usable while the registry
  // holds the provider.
  CountingAnalytics* raw = counting.get();
  services.SetAnalytics(std::move(counting));
  services.Analytics().LevelEvent(engine::StandardLevelEvent::LevelStart, "Play", 3, {{"Song", "001_A"}});
  EXPECT_EQ(raw->events, 1);
}

// Uses plain TEST instead of the fixture, so no runtime is set up and Get has to throw.
TEST(OnlineServicesOutsideARuntime, IsAClearError) {
  EXPECT_THROW(engine::OnlineServices::Get(), engine::InvalidOperationException);
}

}  // namespace
