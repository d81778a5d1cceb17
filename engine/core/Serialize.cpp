#include "engine/core/Serialize.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {

using nlohmann::json;

void SerializeContext::DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)>) {
  Log::Warning("reference '" + path + "' to a " + type.Name() + " cannot be resolved here" +
               (source.empty() ? "" : " (" + source + ")"));
}

std::shared_ptr<Asset> SerializeContext::LoadAsset(const std::string& address, const TypeInfo& type) {
  Log::Warning("asset '" + address + "' (" + type.Name() + ") cannot be loaded here" +
               (source.empty() ? "" : " (" + source + ")"));
  return nullptr;
}

SerializeContext& SerializeContext::Default() {
  static SerializeContext ctx;
  return ctx;
}

namespace json_detail {

Kind KindOf(const json& j) {
  switch (j.type()) {
    case json::value_t::null: return Kind::Null;
    case json::value_t::boolean: return Kind::Bool;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return Kind::Number;
    case json::value_t::string: return Kind::String;
    case json::value_t::array: return Kind::Array;
    default: return Kind::Object;
  }
}
std::size_t Size(const json& j) { return j.is_array() || j.is_object() ? j.size() : 0; }
const json& At(const json& j, std::size_t i) { return j.at(i); }
const json* Find(const json& j, const std::string& key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
const std::string* String(const json& j) { return j.is_string() ? j.get_ptr<const std::string*>() : nullptr; }
bool Integer(const json& j, std::int64_t& out) {
  if (j.is_number_integer()) {
    out = j.get<std::int64_t>();
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (d == static_cast<double>(static_cast<std::int64_t>(d))) {
      out = static_cast<std::int64_t>(d);
      return true;
    }
  }
  return false;
}
void SetArray(json& j) { j = json::array(); }
json& Append(json& j) {
  j.push_back(nullptr);
  return j.back();
}
void SetString(json& j, const std::string& s) { j = s; }
void SetObject(json& j) { j = json::object(); }
json& Member(json& j, const std::string& key) { return j[key]; }
void WrongKind(const json& j, const char* expected, SerializeContext& ctx) {
  std::string text = j.dump();
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  Log::Warning(std::string("expected ") + expected + ", found " + text + (ctx.source.empty() ? "" : " in " + ctx.source));
}

}  // namespace json_detail

using json_detail::WrongKind;

void ReadJson(const json& j, bool& out, SerializeContext& ctx) {
  if (j.is_boolean()) out = j.get<bool>();
  else if (j.is_number_integer()) out = j.get<std::int64_t>() != 0;
  else WrongKind(j, "bool", ctx);
}

template <class I>
static void ReadInt(const json& j, I& out, SerializeContext& ctx) {
  std::int64_t v;
  if (json_detail::Integer(j, v)) out = static_cast<I>(v);
  else WrongKind(j, "integer", ctx);
}
void ReadJson(const json& j, std::int32_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }
void ReadJson(const json& j, std::int64_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }
void ReadJson(const json& j, std::uint32_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }

void ReadJson(const json& j, float& out, SerializeContext& ctx) {
  if (j.is_number()) out = j.get<float>();
  else WrongKind(j, "number", ctx);
}
void ReadJson(const json& j, double& out, SerializeContext& ctx) {
  if (j.is_number()) out = j.get<double>();
  else WrongKind(j, "number", ctx);
}
void ReadJson(const json& j, std::string& out, SerializeContext& ctx) {
  if (j.is_string()) out = j.get<std::string>();
  else WrongKind(j, "string", ctx);
}

namespace {
// Vectors are [x, y, ...] or {"x":..,"y":..}.
template <int N, class V>
void ReadVec(const json& j, V& out, SerializeContext& ctx, const char* const* keys) {
  if (j.is_array() && j.size() == static_cast<size_t>(N)) {
    for (int i = 0; i < N; ++i)
      if (j[static_cast<size_t>(i)].is_number()) out[i] = j[static_cast<size_t>(i)].get<typename V::value_type>();
    return;
  }
  if (j.is_object()) {
    for (int i = 0; i < N; ++i)
      if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) out[i] = it->get<typename V::value_type>();
    return;
  }
  WrongKind(j, "vector", ctx);
}
const char* const kXYZW[] = {"x", "y", "z", "w"};
}  // namespace

void ReadJson(const json& j, Vector2& out, SerializeContext& ctx) { ReadVec<2>(j, out, ctx, kXYZW); }
void ReadJson(const json& j, Vector3& out, SerializeContext& ctx) { ReadVec<3>(j, out, ctx, kXYZW); }
void ReadJson(const json& j, Vector4& out, SerializeContext& ctx) { ReadVec<4>(j, out, ctx, kXYZW); }
void ReadJson(const json& j, Vector2Int& out, SerializeContext& ctx) { ReadVec<2>(j, out, ctx, kXYZW); }
void ReadJson(const json& j, Quaternion& out, SerializeContext& ctx) {
  Vector4 v(out.x, out.y, out.z, out.w);
  ReadVec<4>(j, v, ctx, kXYZW);
  out = Quaternion(v.w, v.x, v.y, v.z);
}

namespace {
bool ParseHexColor(const std::string& s, Color32& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned r, g, b, a = 255;
  if (std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) != 3) return false;
  if (s.size() == 9 && std::sscanf(s.c_str() + 7, "%02x", &a) != 1) return false;
  out = {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
         static_cast<unsigned char>(a)};
  return true;
}
}  // namespace

void ReadJson(const json& j, Color& out, SerializeContext& ctx) {
  if (j.is_string()) {
    Color32 c;
    if (ParseHexColor(j.get<std::string>(), c)) {
      out = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
      return;
    }
  } else if (j.is_object()) {
    const char* keys[] = {"r", "g", "b", "a"};
    float* dst[] = {&out.r, &out.g, &out.b, &out.a};
    for (int i = 0; i < 4; ++i)
      if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) *dst[i] = it->get<float>();
    return;
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float* dst[] = {&out.r, &out.g, &out.b, &out.a};
    for (size_t i = 0; i < j.size(); ++i)
      if (j[i].is_number()) *dst[i] = j[i].get<float>();
    return;
  }
  WrongKind(j, "colour", ctx);
}

void ReadJson(const json& j, Color32& out, SerializeContext& ctx) {
  if (j.is_string() && ParseHexColor(j.get<std::string>(), out)) return;
  WrongKind(j, "colour \"#rrggbb[aa]\"", ctx);
}

void ReadJson(const json& j, Rect& out, SerializeContext& ctx) {
  if (!j.is_object()) return WrongKind(j, "rect", ctx);
  const char* keys[] = {"x", "y", "width", "height"};
  float* dst[] = {&out.x, &out.y, &out.width, &out.height};
  for (int i = 0; i < 4; ++i)
    if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) *dst[i] = it->get<float>();
}

void WriteJson(json& j, bool v) { j = v; }
void WriteJson(json& j, std::int32_t v) { j = v; }
void WriteJson(json& j, std::int64_t v) { j = v; }
void WriteJson(json& j, std::uint32_t v) { j = v; }
void WriteJson(json& j, float v) { j = v; }
void WriteJson(json& j, double v) { j = v; }
void WriteJson(json& j, const std::string& v) { j = v; }
void WriteJson(json& j, const Vector2& v) { j = json::array({v.x, v.y}); }
void WriteJson(json& j, const Vector3& v) { j = json::array({v.x, v.y, v.z}); }
void WriteJson(json& j, const Vector4& v) { j = json::array({v.x, v.y, v.z, v.w}); }
void WriteJson(json& j, const Vector2Int& v) { j = json::array({v.x, v.y}); }
void WriteJson(json& j, const Quaternion& v) { j = json::array({v.x, v.y, v.z, v.w}); }
void WriteJson(json& j, const Color& v) { j = json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
void WriteJson(json& j, const Color32& v) {
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", v.r, v.g, v.b, v.a);
  j = buf;
}
void WriteJson(json& j, const Rect& v) {
  j = json{{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
}

void ReadFields(const json& j, Reflectable& object, const TypeInfo& type, SerializeContext& ctx) {
  if (!j.is_object()) return WrongKind(j, "object", ctx);
  for (const FieldInfo* f : type.Fields()) {
    auto it = j.find(f->name);
    if (it == j.end()) continue;
    f->read(object, *it, ctx);
  }
}

void WriteFields(json& j, const Reflectable& object, const TypeInfo& type) {
  if (!j.is_object()) j = json::object();
  for (const FieldInfo* f : type.Fields()) {
    if (!f->write) continue;
    f->write(object, j[f->name]);
  }
}

}  // namespace engine
