/*
 * Converts a keyframe to and from a JSON object, field by field. The two tangents take their own
 * path, because a stepped side is infinite and JSON has no number for that. The writer emits every
 * field, while the reader takes whichever are present.
 */
#include "engine/anim/Keyframe.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Serialize.h"

namespace engine {

using nlohmann::json;

namespace {

// Only the two exact spellings are taken here; another string falls through to the float reader
// like any other value.
void ReadTangent(const json& j, float& out, SerializeContext& ctx) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "Infinity") {
      out = std::numeric_limits<float>::infinity();
      return;
    }
    if (s == "-Infinity") {
      out = -std::numeric_limits<float>::infinity();
      return;
    }
  }
  ReadJson(j, out, ctx);
}

void WriteTangent(json& j, float v) {
  if (std::isinf(v))
    j = v > 0 ? "Infinity" : "-Infinity";
  else
    j = v;
}

}  // namespace

// A missing key leaves that field of out as it was, so a fresh Keyframe keeps its 1/3 weights.
void ReadJson(const json& j, Keyframe& out, SerializeContext& ctx) {
  if (!j.is_object()) return json_detail::WrongKind(j, "keyframe object", ctx);
  if (auto it = j.find("time"); it != j.end()) ReadJson(*it, out.time, ctx);
  if (auto it = j.find("value"); it != j.end()) ReadJson(*it, out.value, ctx);
  if (auto it = j.find("inTangent"); it != j.end()) ReadTangent(*it, out.inTangent, ctx);
  if (auto it = j.find("outTangent"); it != j.end()) ReadTangent(*it, out.outTangent, ctx);
  if (auto it = j.find("inWeight"); it != j.end()) ReadJson(*it, out.inWeight, ctx);
  if (auto it = j.find("outWeight"); it != j.end()) ReadJson(*it, out.outWeight, ctx);
  if (auto it = j.find("weightedMode"); it != j.end()) ReadJson(*it, out.weightedMode, ctx);
}

void WriteJson(json& j, const Keyframe& v) {
  j = json::object();
  j["time"] = v.time;
  j["value"] = v.value;
  WriteTangent(j["inTangent"], v.inTangent);
  WriteTangent(j["outTangent"], v.outTangent);
  j["inWeight"] = v.inWeight;
  j["outWeight"] = v.outWeight;
  j["weightedMode"] = EnumName(v.weightedMode);
}

}  // namespace engine
