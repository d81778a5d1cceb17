// The fuzz target has no runtime: the frame clock that framework helpers beside
// the chart code read (never on the chart's paths) stands still, and there is
// no scene to destroy objects in.
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

float Time::DeltaTime() { return 0.0f; }
Runtime* Runtime::Current() { return nullptr; }
void Runtime::QueueDestroy(Object*) {}

}  // namespace engine
