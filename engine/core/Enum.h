#pragma once
// Enumerations that know their names.
//
//   TW_ENUM(eColor, Red, Green = 5, Blue)        // at namespace scope
//   class X { public: TW_NESTED_ENUM(eState, Idle, Run) };  // inside a class
//
// Values may be integer literals (decimal, hex, negative); names come from the
// declaration text. EnumName, EnumParse and EnumValues work on any such type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class EnumTable {
 public:
  struct Entry {
    std::string name;
    std::int32_t value;
  };
  EnumTable(std::string_view typeName, std::string_view declaration);
  // Out of line: each type's table is a static, and an inline destructor
  // came again in every file that defines one.
  ~EnumTable();

  const std::string& TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }  // declaration order
  // First declared name of a value, or none.
  const std::string* NameOf(std::int32_t value) const;
  std::optional<std::int32_t> ValueOf(std::string_view name) const;

 private:
  std::string typeName_;
  std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { TwEnumTable(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
  return TwEnumTable(E{});
}

// The value's name; the number in decimal when the value has no name.
template <NamedEnum E>
std::string EnumName(E value) {
  auto v = static_cast<std::int32_t>(value);
  if (const std::string* n = EnumTableOf<E>().NameOf(v)) return *n;
  return std::to_string(v);
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name) {
  if (auto v = EnumTableOf<E>().ValueOf(name)) return static_cast<E>(*v);
  return std::nullopt;
}

// Values in declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  for (auto& e : EnumTableOf<E>().Entries()) out.push_back(static_cast<E>(e.value));
  return out;
}

template <NamedEnum E>
const std::string& EnumTypeName() {
  return EnumTableOf<E>().TypeName();
}

}  // namespace engine

#define TW_ENUM(Name, ...)                                                   \
  enum class Name : std::int32_t { __VA_ARGS__ };                            \
  inline const ::engine::EnumTable& TwEnumTable(Name) {                      \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__);             \
    return table;                                                            \
  }

#define TW_NESTED_ENUM(Name, ...)                                            \
  enum class Name : std::int32_t { __VA_ARGS__ };                            \
  friend const ::engine::EnumTable& TwEnumTable(Name) {                      \
    static const ::engine::EnumTable table(#Name, #__VA_ARGS__);             \
    return table;                                                            \
  }
