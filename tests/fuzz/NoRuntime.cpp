// The fuzz target has no runtime: the frame clock that framework helpers beside
// the chart code read (never on the chart's paths) stands still.
#include "engine/core/Time.h"

namespace engine {

float Time::DeltaTime() { return 0.0f; }

}  // namespace engine
