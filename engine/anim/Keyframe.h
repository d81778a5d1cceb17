#pragma once
// One key of an animation curve: a value at a time with in and out slopes.
// Weights (0..1, as a fraction of the time to the neighbouring key) shape the
// segment as a Bezier curve; an unweighted side behaves as weight 1/3, which
// is the plain Hermite segment.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Enum.h"

namespace engine {

class SerializeContext;

TW_ENUM(WeightedMode, None = 0, In = 1, Out = 2, Both = 3)

struct Keyframe {
  static constexpr float kDefaultWeight = 1.0f / 3.0f;

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  float inWeight = kDefaultWeight;
  float outWeight = kDefaultWeight;
  WeightedMode weightedMode = WeightedMode::None;

  Keyframe() = default;
  Keyframe(float time_, float value_) : time(time_), value(value_) {}
  Keyframe(float time_, float value_, float inTangent_, float outTangent_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
  Keyframe(float time_, float value_, float inTangent_, float outTangent_, float inWeight_, float outWeight_)
      : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_), inWeight(inWeight_),
        outWeight(outWeight_) {}

  bool InWeighted() const { return (static_cast<std::int32_t>(weightedMode) & 1) != 0; }
  bool OutWeighted() const { return (static_cast<std::int32_t>(weightedMode) & 2) != 0; }
  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

// {"time", "value", "inTangent", "outTangent", "inWeight", "outWeight",
// "weightedMode"}; a tangent may be "Infinity" or "-Infinity" (a stepped side).
void ReadJson(const nlohmann::json& j, Keyframe& out, SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const Keyframe& v);

}  // namespace engine
