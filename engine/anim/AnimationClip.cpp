/*
 * Registers the serialised fields of clips, curves and events, and works out how long a clip runs
 * when no length is given.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonText.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(AnimationClipCurve, "engine.AnimationClipCurve") {
  TW_FIELD(path);
  TW_FIELD(type);
  TW_FIELD(property);
  // Registered by hand because the JSON name differs from the member's name.
  t.Field("keys", &Self::curve);
}

TW_DEFINE_TYPE(AnimationEvent, "engine.AnimationEvent") {
  TW_FIELD(time);
  TW_FIELD(functionName);
}

TW_DEFINE_TYPE(AnimationClip, "engine.AnimationClip") {
  TW_FIELD(length);
  TW_FIELD(loop);
  TW_FIELD(curves);
  TW_FIELD(events);
}

float AnimationClip::Length() const {
  // With length 0, a curve ending at 1.5 and an event at 2 give 2. A clip with neither gives 0, so
  // when not looping it ends on its first step.
  if (length > 0) return length;
  float end = 0;
  for (const auto& c : curves) end = std::max(end, c.curve.EndTime());
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, SerializeContext& ctx,
                                                       const std::string& source) {
  return ReadAssetJson<AnimationClip>(text, ctx, source);
}

}  // namespace engine
