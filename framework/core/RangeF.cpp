#include "framework/core/RangeF.h"

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

float RangeF::Rand() const { return engine::Random::Range(Min, Max); }

float RangeF::Lerp(float t) const {
  float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return Min + c * (Max - Min);
}

float RangeF::Ratio(float value) const { return (value - Min) / (Max - Min); }

void ReadJson(const nlohmann::json& j, RangeF& out, engine::SerializeContext& ctx) {
  if (!j.is_object()) return engine::json_detail::WrongKind(j, "object", ctx);
  if (auto it = j.find("Min"); it != j.end()) engine::ReadJson(*it, out.Min, ctx);
  if (auto it = j.find("Max"); it != j.end()) engine::ReadJson(*it, out.Max, ctx);
}

void WriteJson(nlohmann::json& j, const RangeF& v) { j = nlohmann::json{{"Min", v.Min}, {"Max", v.Max}}; }
