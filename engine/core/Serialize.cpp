/*
 * Converts between JSON and C++ values, from single numbers up to whole objects with registered
 * fields. ReadFields and WriteFields walk a type's field list and hand each field's JSON to that
 * field's own reader or writer. The basic readers log a value of the wrong kind or range and leave
 * the target as it was, so defaults set beforehand survive. The SerializeContext passed along
 * carries the source name and the stack of field names that these messages quote.
 */
#include "engine/core/Serialize.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/TypeInfo.h"

namespace engine {

using nlohmann::json;

// The callback is dropped here, so the slot keeps the value it had before the read.
void SerializeContext::DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)>) {
  Log::Warning("reference '" + path + "' to a " + type.Name() + " cannot be resolved here" +
               (source.empty() ? "" : " (" + source + ")"));
}

// The asset reader stores this null, so a failed load clears the field, whereas a value of the
// wrong kind leaves it alone.
std::shared_ptr<Asset> SerializeContext::LoadAsset(const std::string& address, const TypeInfo& type) {
  Log::Warning("asset '" + address + "' (" + type.Name() + ") cannot be loaded here" +
               (source.empty() ? "" : " (" + source + ")"));
  return nullptr;
}

// The result starts with a space, so it can be appended straight to a message, and is empty when
// neither field nor source is known.
std::string SerializeContext::Where() const {
  std::string where;
  for (std::size_t i = 0; i < fields.size(); ++i) where += (i == 0 ? " for " : ".") + std::string(fields[i]);
  if (!source.empty()) where += " in " + source;
  return where;
}

SerializeContext& SerializeContext::Default() {
  // One per thread: a read keeps its field names in the context.
  static thread_local SerializeContext ctx;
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
    // Binary and discarded values also end up here, not only objects.
    default: return Kind::Object;
  }
}
// Scalars count as 0 here, while the library's own size() gives 1 for them.
std::size_t Size(const json& j) { return j.is_array() || j.is_object() ? j.size() : 0; }
const json& At(const json& j, std::size_t i) { return j.at(i); }
// The pointer leads into j and holds only as long as j is not changed.
const json* Find(const json& j, const std::string& key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
const std::string* String(const json& j) { return j.is_string() ? j.get_ptr<const std::string*>() : nullptr; }
// Accepts a whole number in any JSON number form: 3 and 3.0 both give 3, while 3.5 and anything
// that is not a number are NotWhole. out is written only when the result is Whole.
IntegerRead ReadInteger(const json& j, std::int64_t& out) {
  // Asked first because is_number_integer is true for unsigned values too; 2^63 would otherwise
  // turn negative in the signed branch.
  if (j.is_number_unsigned()) {
    std::uint64_t u = j.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(u)) return IntegerRead::OutOfRange;
    out = static_cast<std::int64_t>(u);
    return IntegerRead::Whole;
  }
  if (j.is_number_integer()) {
    out = j.get<std::int64_t>();
    return IntegerRead::Whole;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    // An infinity equals its own truncation, so it passes here and is caught by the range check.
    // That check leaves out 2^63, which is one above the largest int64, but lets in -2^63, which
    // fits.
    if (std::isnan(d) || d != std::trunc(d)) return IntegerRead::NotWhole;
    // Range first: converting a double beyond 64 bits is undefined.
    if (!(d >= -0x1p63 && d < 0x1p63)) return IntegerRead::OutOfRange;
    out = static_cast<std::int64_t>(d);
    return IntegerRead::Whole;
  }
  return IntegerRead::NotWhole;
}
bool Integer(const json& j, std::int64_t& out) { return ReadInteger(j, out) == IntegerRead::Whole; }
void SetArray(json& j) { j = json::array(); }
// The reference holds until the next Append, which may move the elements, so fill each item before
// adding another.
json& Append(json& j) {
  j.push_back(nullptr);
  return j.back();
}
void SetString(json& j, const std::string& s) { j = s; }
void SetObject(json& j) { j = json::object(); }
// Creates a missing key with a null value, and turns a null j into an object.
json& Member(json& j, const std::string& key) { return j[key]; }
void WrongKind(const json& j, const char* expected, SerializeContext& ctx) {
  Log::Warning(std::string("expected ") + expected + ", found " + JsonExcerpt(j) + ctx.Where());
}
void OutOfRange(const json& j, const std::string& range, SerializeContext& ctx) {
  Log::Warning(JsonExcerpt(j) + " is out of range " + range + ctx.Where() + "; it is not used");
}
void DeferReference(const json& j, const TypeInfo& type, void* slot, void (*assign)(void*, Object*),
                    SerializeContext& ctx) {
  const std::string* path = String(j);
  if (!path) return WrongKind(j, "object path", ctx);
  // Only the raw slot address is kept, so the field must still exist at the same place when the
  // reference is resolved. The list reader resizes its vector before reading the items, which
  // keeps their addresses steady.
  ctx.DeferReference(*path, type, [slot, assign](Object* o) { assign(slot, o); });
}

}  // namespace json_detail

using json_detail::WrongKind;

// Whole numbers count as well, with 0 as false and the rest as true; 1.0 is stored as a float and
// is refused.
void ReadJson(const json& j, bool& out, SerializeContext& ctx) {
  if (j.is_boolean()) out = j.get<bool>();
  else if (j.is_number_integer()) out = j.get<std::int64_t>() != 0;
  else WrongKind(j, "bool", ctx);
}

namespace {

// A number into out when it fits out's type; logged and left out when not.
template <class T>
void ReadNumber(const json& j, T& out, SerializeContext& ctx) {
  if constexpr (std::is_floating_point_v<T>) {
    double d = j.get<double>();
    // Compared as a double, before the cast: 1e39 is above the float maximum of about 3.4e38 and
    // is refused. Infinities and NaN skip the check and are stored as they are.
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      return json_detail::OutOfRange(j, "of a float", ctx);
    out = static_cast<T>(d);
  } else {
    std::int64_t v = 0;
    switch (json_detail::ReadInteger(j, v)) {
      case json_detail::IntegerRead::Whole:
        // A number can fit 64 bits and still not fit T. For int32, 3000000000 arrives as Whole,
        // fails here and falls through to the message with the range -2147483648..2147483647.
        if (std::in_range<T>(v)) {
          out = static_cast<T>(v);
          return;
        }
        [[fallthrough]];
      case json_detail::IntegerRead::OutOfRange: return json_detail::OutOfRange(j, json_detail::RangeText<T>(), ctx);
      case json_detail::IntegerRead::NotWhole: return WrongKind(j, "integer", ctx);
    }
  }
}

}  // namespace

// The kind is checked here because ReadNumber expects j to be a number.
template <class I>
static void ReadInt(const json& j, I& out, SerializeContext& ctx) {
  if (j.is_number()) ReadNumber(j, out, ctx);
  else WrongKind(j, "integer", ctx);
}
void ReadJson(const json& j, std::int32_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }
void ReadJson(const json& j, std::int64_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }
void ReadJson(const json& j, std::uint32_t& out, SerializeContext& ctx) { ReadInt(j, out, ctx); }

void ReadJson(const json& j, float& out, SerializeContext& ctx) {
  if (j.is_number()) ReadNumber(j, out, ctx);
  else WrongKind(j, "number", ctx);
}
void ReadJson(const json& j, double& out, SerializeContext& ctx) {
  // No range check is needed, but integers beyond 2^53 may be rounded.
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
  // The length must match exactly; an array of another size is logged as the wrong kind. An item
  // that is not a number is passed over silently and its component keeps its value.
  if (j.is_array() && j.size() == static_cast<size_t>(N)) {
    for (int i = 0; i < N; ++i)
      if (j[static_cast<size_t>(i)].is_number()) ReadNumber(j[static_cast<size_t>(i)], out[i], ctx);
    return;
  }
  // Keys may be left out: {"y": 5} read onto (1, 2, 3) gives (1, 5, 3).
  if (j.is_object()) {
    for (int i = 0; i < N; ++i)
      if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) ReadNumber(*it, out[i], ctx);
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
  // JSON holds x, y, z, w while the constructor takes w first, so the value goes through a
  // Vector4. Starting from out keeps the components that the JSON leaves out. The result is not
  // normalized.
  Vector4 v(out.x, out.y, out.z, out.w);
  ReadVec<4>(j, v, ctx, kXYZW);
  out = Quaternion(v.w, v.x, v.y, v.z);
}

namespace {
// Takes "#rrggbb" (7 characters) or "#rrggbbaa" (9) and writes out only on success. "#ff8000"
// gives 255, 128, 0 and an alpha of 255.
bool ParseHexColor(const std::string& s, Color32& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned r, g, b, a = 255;
  if (std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b) != 3) return false;
  // Position 0 is the '#', positions 1 to 6 hold red, green and blue, so alpha starts at 7.
  if (s.size() == 9 && std::sscanf(s.c_str() + 7, "%02x", &a) != 1) return false;
  out = {static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
         static_cast<unsigned char>(a)};
  return true;
}
}  // namespace

// Hex channels are scaled to 0..1, so 80 becomes 128 / 255, about 0.502. Numbers from an object or
// array are taken as they are, without clamping. A string that does not parse falls through to the
// message at the end.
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
      if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) ReadNumber(*it, *dst[i], ctx);
    return;
  } else if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // With three items alpha keeps its earlier value.
    float* dst[] = {&out.r, &out.g, &out.b, &out.a};
    for (size_t i = 0; i < j.size(); ++i)
      if (j[i].is_number()) ReadNumber(j[i], *dst[i], ctx);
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
  // Missing keys leave their member unchanged.
  for (int i = 0; i < 4; ++i)
    if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) ReadNumber(*it, *dst[i], ctx);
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
// Same order as the quaternion reader expects: x, y, z, w.
void WriteJson(json& j, const Quaternion& v) { j = json::array({v.x, v.y, v.z, v.w}); }
// Written as numbers rather than hex, so channels keep values outside 0..1 and steps finer than 8
// bits.
void WriteJson(json& j, const Color& v) { j = json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
void WriteJson(json& j, const Color32& v) {
  // Room for '#', eight hex digits and the terminating zero.
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", v.r, v.g, v.b, v.a);
  j = buf;
}
void WriteJson(json& j, const Rect& v) {
  j = json{{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
}

void ReadFields(const json& j, Reflectable& object, const TypeInfo& type, SerializeContext& ctx) {
  if (!j.is_object()) return WrongKind(j, "object", ctx);
  // The type's list drives the loop, so fields are read in their registered order, whatever the
  // order of the keys in the JSON.
  for (const FieldInfo* f : type.Fields()) {
    auto it = j.find(f->name);
    if (it == j.end()) continue;
    // The destructor removes the name even when Read throws; otherwise a context that is used
    // again would report stale names. Nested objects push onto the same stack, which gives paths
    // such as Header.TP.
    struct FieldScope {
      SerializeContext& ctx;
      FieldScope(SerializeContext& c, std::string_view name) : ctx(c) { ctx.fields.push_back(name); }
      ~FieldScope() { ctx.fields.pop_back(); }
    } scope(ctx, f->name);
    f->Read(object, *it, ctx);
  }
}

void WriteFields(json& j, const Reflectable& object, const TypeInfo& type) {
  // An existing object is kept, so keys that the type does not list survive the write.
  if (!j.is_object()) j = json::object();
  for (const FieldInfo* f : type.Fields()) {
    if (!f->CanWrite()) continue;
    // A new key starts as null. A writer that stores nothing, as the asset one does for an empty
    // pointer, leaves that null, which reads back as none.
    f->Write(object, j[f->name]);
  }
}

}  // namespace engine
