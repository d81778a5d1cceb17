#pragma once
// Analytics written as JSON lines to "Analytics/events.jsonl" in the user data folder.
//
// One line per event, parameters in the order they were added:
//   {"event":"app_lanch","parameters":{"Model":"...",...}}
//   {"event":"level_complete","level":"Play","levelIndex":3,"parameters":{...}}
// Device values that could identify a person come from DeviceInfo, which
// gives them only as salted hashes.
#include "engine/services/AnalyticsService.h"

namespace engine {

class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr std::string_view kLogFile = "Analytics/events.jsonl";

  AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  AnalyticsResult LevelEvent(StandardLevelEvent event, std::string_view levelName, int levelIndex,
                             const AnalyticsParameters& parameters) override;
};

}  // namespace engine
