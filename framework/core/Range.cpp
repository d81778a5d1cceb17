#include "framework/core/Range.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

std::int32_t Range::Rand() const { return engine::Random::Range(Min, Max); }

float Range::Lerp(float t) const {
  // The difference wraps as 32-bit integers do.
  auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(Max) - static_cast<std::uint32_t>(Min));
  return static_cast<float>(Min) + static_cast<float>(diff) * t;
}

void ReadJson(const nlohmann::json& j, Range& out, engine::SerializeContext& ctx) {
  if (!j.is_object()) return engine::json_detail::WrongKind(j, "object", ctx);
  if (auto it = j.find("Min"); it != j.end()) engine::ReadJson(*it, out.Min, ctx);
  if (auto it = j.find("Max"); it != j.end()) engine::ReadJson(*it, out.Max, ctx);
}

void WriteJson(nlohmann::json& j, const Range& v) { j = nlohmann::json{{"Min", v.Min}, {"Max", v.Max}}; }
