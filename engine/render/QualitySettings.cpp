/*
 * Keeps the level in a service of the current runtime, so each runtime has its own, starting at 0.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct QualityState : RuntimeService {
  explicit QualityState(Runtime&) {}
  int level = 0;
};

QualityState* State() { return Runtime::Current() ? &Runtime::Current()->Service<QualityState>() : nullptr; }

}  // namespace

int QualitySettings::GetQualityLevel() { return State() ? State()->level : 0; }

void QualitySettings::SetQualityLevel(int level) {
  // With two levels, 5 becomes 1 and -3 becomes 0.
  if (QualityState* state = State()) state->level = std::clamp(level, 0, LevelCount() - 1);
}

}  // namespace engine
