#pragma once
// Reading and writing registered fields from and to JSON.
//
// A type lists its fields in its TW_DEFINE_TYPE body (TW_FIELD(name)); layouts,
// data assets and save records are read through them: a missing key keeps the
// member's default, an unknown key is ignored, a value of the wrong kind or
// out of the member's range is logged (with the file and field) and ignored. Other types take part by an ADL overload
//   void ReadJson(const nlohmann::json&, T&, engine::SerializeContext&);
//   void WriteJson(nlohmann::json&, const T&);
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class TypeInfo;
class Reflectable;

// What a reader needs from its surroundings: scene references and assets.
class SerializeContext {
 public:
  virtual ~SerializeContext() = default;
  // A reference to a scene object or component by path; assigned once the
  // whole tree is built. The default leaves it none.
  virtual void DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)> assign);
  // An asset by address; none when it cannot be had. The default has none.
  virtual std::shared_ptr<Asset> LoadAsset(const std::string& address, const TypeInfo& type);
  // Where the value came from, for messages ("Layouts/Title.json").
  std::string source;
  // The fields being read, outermost first (kept by ReadFields), for messages.
  std::vector<std::string_view> fields;
  // " for Header.TP in Localfiles/ActorData.twp", as far as known.
  std::string Where() const;
  static SerializeContext& Default();
};

// Built-in readers and writers.
void ReadJson(const nlohmann::json& j, bool& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, std::int32_t& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, std::int64_t& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, std::uint32_t& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, float& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, double& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, std::string& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Vector2& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Vector3& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Vector4& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Vector2Int& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Quaternion& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Color& out, SerializeContext& ctx);  // {r,g,b,a} or "#rrggbb[aa]"
void ReadJson(const nlohmann::json& j, Color32& out, SerializeContext& ctx);
void ReadJson(const nlohmann::json& j, Rect& out, SerializeContext& ctx);

void WriteJson(nlohmann::json& j, bool v);
void WriteJson(nlohmann::json& j, std::int32_t v);
void WriteJson(nlohmann::json& j, std::int64_t v);
void WriteJson(nlohmann::json& j, std::uint32_t v);
void WriteJson(nlohmann::json& j, float v);
void WriteJson(nlohmann::json& j, double v);
void WriteJson(nlohmann::json& j, const std::string& v);
void WriteJson(nlohmann::json& j, const Vector2& v);
void WriteJson(nlohmann::json& j, const Vector3& v);
void WriteJson(nlohmann::json& j, const Vector4& v);
void WriteJson(nlohmann::json& j, const Vector2Int& v);
void WriteJson(nlohmann::json& j, const Quaternion& v);
void WriteJson(nlohmann::json& j, const Color& v);
void WriteJson(nlohmann::json& j, const Color32& v);
void WriteJson(nlohmann::json& j, const Rect& v);

// Helpers that keep the JSON type out of headers.
namespace json_detail {
enum class Kind { Null, Bool, Number, String, Array, Object };
Kind KindOf(const nlohmann::json& j);
std::size_t Size(const nlohmann::json& j);
const nlohmann::json& At(const nlohmann::json& j, std::size_t i);
const nlohmann::json* Find(const nlohmann::json& j, const std::string& key);
const std::string* String(const nlohmann::json& j);
// A whole number that fits 64 bits: Whole; a number that does not: OutOfRange.
enum class IntegerRead { Whole, NotWhole, OutOfRange };
IntegerRead ReadInteger(const nlohmann::json& j, std::int64_t& out);
bool Integer(const nlohmann::json& j, std::int64_t& out);  // Whole only
void SetArray(nlohmann::json& j);
nlohmann::json& Append(nlohmann::json& j);
void SetString(nlohmann::json& j, const std::string& s);
void SetObject(nlohmann::json& j);
nlohmann::json& Member(nlohmann::json& j, const std::string& key);
void WrongKind(const nlohmann::json& j, const char* expected, SerializeContext& ctx);
// range: "-2147483648..2147483647".
void OutOfRange(const nlohmann::json& j, const std::string& range, SerializeContext& ctx);
template <class I>
std::string RangeText() {
  return std::to_string(std::numeric_limits<I>::min()) + ".." + std::to_string(std::numeric_limits<I>::max());
}
}  // namespace json_detail

// Enumerations: by name, or by number.
template <NamedEnum E>
void ReadJson(const nlohmann::json& j, E& out, SerializeContext& ctx) {
  if (const std::string* s = json_detail::String(j)) {
    if (auto v = EnumParse<E>(*s)) {
      out = *v;
      return;
    }
  }
  using U = std::underlying_type_t<E>;
  std::int64_t n;
  switch (json_detail::ReadInteger(j, n)) {
    case json_detail::IntegerRead::Whole:
      if (std::in_range<U>(n)) {
        out = static_cast<E>(n);
        return;
      }
      [[fallthrough]];
    case json_detail::IntegerRead::OutOfRange:
      return json_detail::OutOfRange(j, json_detail::RangeText<U>(), ctx);
    case json_detail::IntegerRead::NotWhole: break;
  }
  json_detail::WrongKind(j, "enumeration name or number", ctx);
}
template <NamedEnum E>
void WriteJson(nlohmann::json& j, E v) {
  json_detail::SetString(j, EnumName(v));
}

// Assets by address.
template <class T>
  requires std::is_base_of_v<Asset, T>
void ReadJson(const nlohmann::json& j, std::shared_ptr<T>& out, SerializeContext& ctx) {
  if (json_detail::KindOf(j) == json_detail::Kind::Null) {
    out.reset();
    return;
  }
  const std::string* address = json_detail::String(j);
  if (!address) return json_detail::WrongKind(j, "asset address", ctx);
  out = std::dynamic_pointer_cast<T>(ctx.LoadAsset(*address, T::StaticType()));
}
template <class T>
  requires std::is_base_of_v<Asset, T>
void WriteJson(nlohmann::json& j, const std::shared_ptr<T>& v) {
  if (v) json_detail::SetString(j, v->Address());
}

// Scene references by path. The deferred assignment goes through one plain
// function per type rather than a std::function per reading file.
namespace json_detail {
template <class T>
void AssignPtr(void* slot, Object* o) {
  *static_cast<Ptr<T>*>(slot) = dynamic_cast<T*>(o);
}
// Defers assign(slot, object) for the path in j until the tree is built.
void DeferReference(const nlohmann::json& j, const TypeInfo& type, void* slot, void (*assign)(void*, Object*),
                    SerializeContext& ctx);
}  // namespace json_detail
template <class T>
void ReadJson(const nlohmann::json& j, Ptr<T>& out, SerializeContext& ctx) {
  if (json_detail::KindOf(j) == json_detail::Kind::Null) {
    out.Reset();
    return;
  }
  json_detail::DeferReference(j, T::StaticType(), &out, &json_detail::AssignPtr<T>, ctx);
}

// Lists.
template <class T>
void ReadJson(const nlohmann::json& j, std::vector<T>& out, SerializeContext& ctx) {
  if (json_detail::KindOf(j) != json_detail::Kind::Array) return json_detail::WrongKind(j, "array", ctx);
  std::size_t n = json_detail::Size(j);
  out.clear();
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    using engine::ReadJson;
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> hands out proxies, not bool&.
      bool item = false;
      ReadJson(json_detail::At(j, i), item, ctx);
      out[i] = item;
    } else {
      ReadJson(json_detail::At(j, i), out[i], ctx);
    }
  }
}
template <class T>
void WriteJson(nlohmann::json& j, const std::vector<T>& v) {
  json_detail::SetArray(j);
  for (const auto& item : v) {
    using engine::WriteJson;
    WriteJson(json_detail::Append(j), item);
  }
}

// Objects whose type lists fields: read and write those fields.
void ReadFields(const nlohmann::json& j, Reflectable& object, const TypeInfo& type, SerializeContext& ctx);
void WriteFields(nlohmann::json& j, const Reflectable& object, const TypeInfo& type);

template <class T>
concept HasFieldList = std::is_base_of_v<Reflectable, T> && requires { T::StaticType(); };

template <HasFieldList T>
  requires(!std::is_base_of_v<Asset, T>)
void ReadJson(const nlohmann::json& j, T& out, SerializeContext& ctx) {
  if (json_detail::KindOf(j) != json_detail::Kind::Object) return json_detail::WrongKind(j, "object", ctx);
  ReadFields(j, out, out.GetTypeInfo(), ctx);
}
template <HasFieldList T>
  requires(!std::is_base_of_v<Asset, T>)
void WriteJson(nlohmann::json& j, const T& v) {
  WriteFields(j, v, v.GetTypeInfo());
}

}  // namespace engine
