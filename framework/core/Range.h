#pragma once
// An integer interval. Stored as {"Min": .., "Max": ..}.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Serialize.h"

struct Range {
  std::int32_t Min = 0;
  std::int32_t Max = 0;

  Range() = default;
  Range(std::int32_t min, std::int32_t max) : Min(min), Max(max) {}

  // A random integer in [Min, Max) from the engine's shared generator.
  std::int32_t Rand() const;
  // Min + (Max - Min) * t, the difference taken in 32-bit integers; t is not clamped.
  float Lerp(float t) const;

  friend bool operator==(const Range&, const Range&) = default;
};

void ReadJson(const nlohmann::json& j, Range& out, engine::SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const Range& v);
