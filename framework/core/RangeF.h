#pragma once
// A float interval. Stored as {"Min": .., "Max": ..}.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"

struct RangeF {
  float Min = 0;
  float Max = 0;

  RangeF() = default;
  RangeF(float min, float max) : Min(min), Max(max) {}

  // A random float in [Min, Max], both ends included, from the engine's shared generator.
  float Rand() const;
  // Min + clamp(t, 0, 1) * (Max - Min).
  float Lerp(float t) const;
  // (value - Min) / (Max - Min), not clamped: the inverse of an unclamped lerp.
  float Ratio(float value) const;

  friend bool operator==(const RangeF&, const RangeF&) = default;
};

void ReadJson(const nlohmann::json& j, RangeF& out, engine::SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const RangeF& v);
