#pragma once
// The analytics service: custom events and the four standard level events,
// each with named text values in the order they were added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

TW_ENUM(AnalyticsResult, Ok, NotInitialized, AnalyticsDisabled, TooManyItems, SizeLimitReached, TooManyRequests,
        InvalidData, UnsupportedPlatform)
TW_ENUM(StandardLevelEvent, LevelStart, LevelComplete, LevelFail, LevelQuit)

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // The result tells whether the event was accepted; delivery is the provider's business.
  virtual AnalyticsResult CustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual AnalyticsResult LevelEvent(StandardLevelEvent event, std::string_view levelName, int levelIndex,
                                     const AnalyticsParameters& parameters) = 0;
};

}  // namespace engine
